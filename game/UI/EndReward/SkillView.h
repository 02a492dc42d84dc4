#pragma once

#include "engine/core/Ref.h"
#include "game/UI/EndReward/CurrencyViewBase.h"

namespace Velto::Runeclash::UI {

// The spell book as the target of opened skill cards: arrivals pop and buzz.
class SkillView final : public CurrencyViewBase {
public:
    // Authored.
    engine::Ref<engine::Transform> _presentIcon;
    engine::Ref<engine::Transform> _iconTransform;

    engine::Transform* IconTransform() const override { return _iconTransform.Get(); }
    void OnExpObjectReached(int count) override;
};

}  // namespace Velto::Runeclash::UI
