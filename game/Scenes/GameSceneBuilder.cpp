#include "game/Scenes/GameSceneBuilder.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/di/SceneContext.h"
#include "game/BusEventHandlers/BusEventsAnalytics.h"
#include "game/BusEventHandlers/BusEventsTimeController.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/Installers/LevelInstaller.h"
#include "game/Installers/PlayersInstaller.h"
#include "game/Level/EntryPoint.h"
#include "game/Players/PlayersContainer.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Scenes/BattleStageBuilder.h"
#include "game/Scenes/ScreenRootBuilder.h"
#include "game/Templates/BoardTemplateBuilder.h"
#include "game/Templates/PlayersTemplateBuilder.h"
#include "game/UI/UIHandler.h"

namespace {

// An assets folder without the spell book's file (a test's) gets the built-in spell book; one whose file
// cannot be read is refused.
SpellBookLayout SpellBookLayoutFrom(const std::filesystem::path& assetsDir) {
    std::error_code error;
    if (assetsDir.empty() || !std::filesystem::exists(assetsDir / SpellBookLayout::kFile, error)) {
        return {};
    }
    return SpellBookLayout::LoadFromAssets(assetsDir);
}

// The same for the lobby's, the era change's and the settings screen's data, checked against the eras and
// the balance's dice.
EraScreensLayout EraScreensLayoutFrom(const std::filesystem::path& assetsDir,
                                      const Velto::Runeclash::Data::GameBalance& balance) {
    std::error_code error;
    if (assetsDir.empty() || !std::filesystem::exists(assetsDir / EraScreensLayout::kFile, error)) {
        return EraScreensLayout::BuiltIn();
    }
    return EraScreensLayout::LoadFromAssets(
        assetsDir,
        static_cast<int>(Velto::Runeclash::Data::ThresholdEvolutionsManager::ThresholdEvolutions.size()),
        static_cast<int>(balance.DiceIds.size()));
}

}  // namespace

GameSceneBuilder::GameSceneBuilder(std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance,
                                   const std::filesystem::path& assetsDir)
    : _balance(std::move(balance)),
      _cardsPanelLayout(CardsPanelLayout::LoadFromAssets(assetsDir)),
      _spellBookLayout(SpellBookLayoutFrom(assetsDir)),
      _scenery(EnvironmentTemplateBuilder::LoadFromAssets(assetsDir)) {
    if (_balance == nullptr) {
        throw std::invalid_argument("GameSceneBuilder needs the balance");
    }
    _eraScreensLayout = EraScreensLayoutFrom(assetsDir, *_balance);
}

void GameSceneBuilder::operator()(engine::Scene& scene) const {
    // The cameras, the sun and the background sound; the era scenery that the level builds.
    CamBases cameras = BattleStageBuilder::Build(scene);
    EnvironmentTemplateBuilder::Register(_scenery);
    // The two sides with their towers, and the player's board with its dice holders.
    auto& players = engine::Instantiate(PlayersTemplateBuilder::Build());
    auto& board = engine::Instantiate(BoardTemplateBuilder::Build(*_balance));

    engine::GameObject& context = scene.CreateGameObject("SceneContext");
    context.AddComponent<engine::di::SceneContext>();
    auto& levelInstaller = context.AddComponent<LevelInstaller>();
    levelInstaller.SetSkillCollectionConfig(_balance->SkillCollection);
    levelInstaller.SetRandomSkillOrderConfig(_balance->RandomSkillOrder);
    levelInstaller.SetRoundRewardConfig(_balance->RoundReward);
    levelInstaller.SetShopConfig(_balance->Shop);
    levelInstaller.SetBaseCams(std::move(cameras));
    auto& playersInstaller = context.AddComponent<PlayersInstaller>();
    playersInstaller.SetPlayersContainer(&players);
    playersInstaller.SetResultOwnersContainer(&board);

    // The screens, on the main camera.
    // A card's click sounds CardClick; its pick effect the upgrade chime.
    engine::GameObject& screens = ScreenRootBuilder::Build(
        _cardsPanelLayout, _balance->Sounds != nullptr ? _balance->Sounds->UpgradeBtn : "", _spellBookLayout,
        _eraScreensLayout, _tabScreens);
    // The units' and towers' bars, on the battle canvas.
    if (auto* handler = screens.GetComponent<Velto::Runeclash::UI::UIHandler>()) {
        players.SetHealthBarsContainer(handler->HealthBars());
        levelInstaller.SetUIHandler(handler);
        // The revive offer and the battle screen go through the shell.
        players.SetScreens(handler);
    }

    // Game time stops while a pause (an upgrade offer, a revive) is held.
    scene.CreateGameObject("BusEventsTimeController").AddComponent<BusEventsTimeController>();
    // The round's facts go to the analytics service.
    scene.CreateGameObject("BusEventsAnalytics").AddComponent<Velto::BusEventsAnalytics>();
    scene.CreateGameObject("EntryPoint").AddComponent<EntryPoint>();
}
