#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Velto::Runeclash::UI {

// The entry of a round-end screen's elements, played as tweens each time the component is enabled: each
// target grows to its full size with an out-back ease, one after another. Disabling it stops them where
// they are.
class RoundEndEntryAnimator final : public engine::Component {
public:
    static constexpr float kDefaultDuration = 0.35f;
    static constexpr float kDefaultStagger = 0.12f;

    // Authored, in entry order.
    std::vector<engine::Ref<engine::Transform>> _targets;
    float _duration = kDefaultDuration;
    float _stagger = kDefaultStagger;

    // Enabled again: the entry starts over.
    void Restart();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velto::Runeclash::UI
