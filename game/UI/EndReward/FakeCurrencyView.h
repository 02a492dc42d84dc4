#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/Skills/Currency/TypeResource.h"
#include "game/UI/EndReward/CurrencyViewBase.h"

namespace Velto {
class DiceConfigsController;
}
namespace Velto::Runeclash::Data {
class SoundsConfig;
}

namespace Velto::Runeclash::UI {

// One counter standing for every die's colour currency at once: arrivals only pop, sound and buzz.
class FakeCurrencyView final : public CurrencyViewBase {
public:
    // Authored.
    engine::Ref<engine::Transform> _presentIcon;
    float _duration = 0.25f;

    // Throws engine::di::ArgumentNullException("diceConfigsController").
    void Init(DiceConfigsController* diceConfigsController, Data::SoundsConfig* soundsConfig);

    // The ids of every die configuration, in list order, and their current colour currencies.
    std::vector<int> GetAllIDs() const;
    std::vector<Velto_Runeclash::Skills::TypeResource> GetAllResourceTypes() const;

    engine::Transform* IconTransform() const override { return _presentIcon.Get(); }
    void OnExpObjectReached(int count) override;

private:
    DiceConfigsController* _diceConfigsController = nullptr;
    Data::SoundsConfig* _soundsConfig = nullptr;
};

}  // namespace Velto::Runeclash::UI
