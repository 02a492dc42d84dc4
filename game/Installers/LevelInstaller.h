#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IInstaller.h"
#include "game/CameraController/CamController.h"
#include "game/Configs/RoundRewardConfig.h"
#include "game/Skills/RandomSkillOrderConfig.h"
#include "game/Skills/SkillCollectionConfig.h"

// The game scene's registrations of the level, its screens and the round's services. Sits on the scene's
// scope object; its assets are set by the scene's builder.
namespace Velto::Runeclash::UI {
class UIHandler;
}
namespace Velto::IAPShop {
class ShopConfig;
}

class LevelInstaller : public engine::Component, public engine::di::IInstaller {
public:
    void SetRoundRewardConfig(
        std::shared_ptr<Velto::Velto_Runeclash::RoundReward::RoundRewardConfig> config) {
        _roundRewardConfig = std::move(config);
    }
    void SetSkillCollectionConfig(
        std::shared_ptr<Velto::Velto_Runeclash::Skills::SkillCollectionConfig> config) {
        _spellCollectionConfig = std::move(config);
    }
    void SetRandomSkillOrderConfig(
        std::shared_ptr<Velto::Velto_Runeclash::Skills::RandomSkillOrderConfig> config) {
        _randomSkillOrderConfig = std::move(config);
    }

    // The shop's catalogue (none: an empty one, nothing is sold).
    void SetShopConfig(std::shared_ptr<Velto::IAPShop::ShopConfig> config) {
        _shopConfig = std::move(config);
    }

    // The scene's cameras (none: the camera switch has nothing to switch).
    void SetBaseCams(CamBases cameras) { _baseCams = std::move(cameras); }

    // The scene's screen shell, registered for the entry point (none: the scene has no screens).
    void SetUIHandler(Velto::Runeclash::UI::UIHandler* handler) { _uiHandler = handler; }

    // Throws std::logic_error when an asset has not been set.
    void InstallBindings(engine::di::ContainerBuilder& builder) override;

    // The step run once the game scene's container has been built.
    void WakeUp(engine::di::Container& container);

private:
    CamBases _baseCams;
    std::shared_ptr<Velto::Velto_Runeclash::Skills::SkillCollectionConfig> _spellCollectionConfig;
    std::shared_ptr<Velto::Velto_Runeclash::Skills::RandomSkillOrderConfig> _randomSkillOrderConfig;
    std::shared_ptr<Velto::Velto_Runeclash::RoundReward::RoundRewardConfig> _roundRewardConfig;
    std::shared_ptr<Velto::IAPShop::ShopConfig> _shopConfig;
    Velto::Runeclash::UI::UIHandler* _uiHandler = nullptr;
};
