/*
 * Boots the full game and checks its composition: what the project container and the game scene's
 * container hand out, which objects survive a scene reload and which are built anew. Tests call
 * Boot first, then resolve services through the fixture and mostly compare addresses, since
 * identity tells a shared object from a copy. ReloadGameScene swaps the game scene while the
 * project container stays, so leftovers such as bus handlers, upgrade cards or a pending round end
 * would show up. The last test calls an entry point's Construct directly with collaborators left
 * out.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/UI/UIHandler.h"

#include "engine/async/Waits.h"
#include "engine/core/SceneManager.h"
#include "engine/di/ArgumentNullException.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/Cube/DiceLvlReseter.h"
#include "game/Configs/Level/PlayerTowerConfig.h"
#include "game/Configs/RoundRewardConfig.h"
#include "game/Configs/SkillBuyConfig.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Core/InputSystem/PlayerInput.h"
#include "game/Data/DiceManager.h"
#include "game/Data/GeneralManager.h"
#include "game/Data/IOpenDiceChecker.h"
#include "game/Data/IShopItemUseSaver.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/GameSettings.h"
#include "game/IAPShop/ShopInitializer.h"
#include "game/ImplRuneclash/UpgradeSolver.h"
#include "game/Level/LevelData.h"
#include "game/Saves/DeferredActionManager.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/DiceSetSaveRepository.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Saves/SaveKeyFinder.h"
#include "game/Saves/SaveKeyRemover.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/Scenes/BootstrapSceneBuilder.h"
#include "game/Skills/Currency/ICurrency.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Skills/Currency/IResourceSaver.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Skills/Currency/ResourceControllerRubinAdapter.h"
#include "game/Skills/Currency/ResourceSaveHelper.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/Save/ISkillSaver.h"
#include "game/Skills/Save/SkillSaveManager.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillCreator.h"
#include "game/Skills/SkillManager.h"
#include "support/GameBootFixture.h"

namespace {

using namespace Velto;
using namespace Velto::Runeclash::Data;
using namespace Velto::Runeclash::Saves::Repositories;
using namespace Velto::Velto_Runeclash::Skills;
using Velto::Utility::RoundState;
using Strings = std::vector<std::string>;

class CompositionTest : public testing_support::GameBootFixture {
protected:
    // What a reload of the game scene does: unload it, wait, load it again additively and make it active.
    void ReloadGameScene() {
        // Each operation is stepped to its end before the next one starts, so the old game scene
        // is gone before the new one loads. A gtest ASSERT returns only from the function it
        // stands in: a timeout here is recorded as a failure and ends this helper, while the
        // calling test runs on.
        engine::SceneManager& scenes = world().Scenes();
        auto unload = scenes.UnloadSceneAsync(_app.GameBuildIndex());
        ASSERT_TRUE(StepUntil([&] { return unload->isDone(); }));
        auto load = scenes.LoadSceneAsync(_app.GameBuildIndex(), engine::LoadSceneMode::Additive);
        ASSERT_TRUE(StepUntil([&] { return load->isDone(); }));
        // GameScene() is dereferenced here, so the load must have finished; the assertion above
        // returns before a scene that never came could be touched.
        scenes.SetActiveScene(*_app.GameScene());
        StepUntilGameSceneStarted();
    }
};

TEST_F(CompositionTest, BootLoadsTheGameSceneOverTheBootstrapScene) {
    Boot();
    engine::SceneManager& scenes = world().Scenes();
    ASSERT_EQ(_app.BootstrapBuildIndex(), 0);
    ASSERT_EQ(_app.GameBuildIndex(), 1);
    engine::Scene* bootstrap = scenes.GetSceneByName(BootstrapSceneBuilder::kSceneName);
    ASSERT_NE(bootstrap, nullptr);
    EXPECT_TRUE(bootstrap->isLoaded());
    // The scene gets at most ten frames to become active. The return value can be dropped because
    // the next line checks the same condition and prints both pointers on failure.
    StepUntil([&] { return scenes.GetActiveScene() == _app.GameScene(); }, 10);
    EXPECT_EQ(scenes.GetActiveScene(), _app.GameScene());
    Step();
    EXPECT_EQ(scenes.FindGameObject("Bootstrapper", true), nullptr);  // gone once its work is done
}

// Every registration of both scopes builds from the registrations it needs.
TEST_F(CompositionTest, EveryRegisteredServiceResolves) {
    Boot();
    engine::di::Container& project = _app.ProjectContainer();
    // An exception leaves the block at once, so the first service that cannot be built hides the
    // state of those listed after it.
    EXPECT_NO_THROW({
        project.Resolve<engine::save::SaveStore>();
        project.Resolve<ResourceController>();
        project.Resolve<ResourceSaveHelper>();
        project.Resolve<PlayerInput>();
        project.Resolve<GameSettings>();
        project.Resolve<PlayerSave>();
        project.Resolve<DiceSetSaveRepository>();
        project.Resolve<GeneralSaveRepository>();
        project.Resolve<GameSettingsSaveRepository>();
        project.Resolve<CurrencySaveRepository>();
        project.Resolve<SkillsSaveRepository>();
        project.Resolve<SaveRepositoryManager>();
        project.Resolve<SkillBuyCountSaveRepository>();
        project.Resolve<GeneralManager>();
        project.Resolve<DiceManager>();
        project.Resolve<ThresholdEvolutionsManager>();
        project.Resolve<SkillSaveManager>();
        project.Resolve<SaveKeyFinder>();
        project.Resolve<SaveKeyRemover>();
        project.Resolve<RoundDataManager>();
        project.Resolve<GlobalGameEventBus>();
        project.Resolve<DeferredActionManager>();
        project.Resolve<GameBalance>();
        project.Resolve<BattleUpgradesConfig>();
        project.Resolve<PlayerTowerConfig>();
        project.Resolve<SoundsConfig>();
        project.Resolve<SkillBuyConfig>();
    });
    engine::di::Container& scene = *_app.GameSceneContainer();
    EXPECT_NO_THROW({
        scene.Resolve<LevelData>();
        scene.Resolve<Level>();
        scene.Resolve<PlayerInput>();
        scene.Resolve<DiceConfigsController>();
        scene.Resolve<DiceLvlReseter>();
        scene.Resolve<ICurrency>();
        scene.Resolve<Velto_Runeclash::RoundReward::RoundRewardConfig>();
        scene.Resolve<IRoundPlayers>();
        scene.Resolve<OpenSkillManager>();
        scene.Resolve<SelectedSkillsManager>();
        scene.Resolve<Velto::Runeclash::UpgradeSolver>();
    });
    // The offers' builder holds the scene's board and skills: it is no project service.
    EXPECT_FALSE(project.HasRegistration<Velto::Runeclash::UpgradeSolver>());
    // The assets are the balance's own objects.
    auto& balance = project.Resolve<GameBalance>();
    // The addresses are compared, not the contents, so a container that handed out an equal copy
    // of the asset would fail here.
    EXPECT_EQ(&project.Resolve<BattleUpgradesConfig>(), balance.BattleUpgrades.get());
    EXPECT_EQ(&project.Resolve<SkillBuyConfig>(), balance.SkillBuyConfig.get());
    EXPECT_EQ(&scene.Resolve<Velto_Runeclash::RoundReward::RoundRewardConfig>(), balance.RoundReward.get());
}

TEST_F(CompositionTest, AContractOnlyRegistrationDoesNotResolveByItsOwnType) {
    Boot();
    engine::di::Container& scene = *_app.GameSceneContainer();
    // This line shows that the container does resolve the contract, so the null below is about the
    // type asked for. For a type without a registration TryResolve returns null, while Resolve
    // throws ResolutionException.
    EXPECT_NE(scene.TryResolve<ICurrency>(), nullptr);
    EXPECT_EQ(scene.TryResolve<ResourceControllerRubinAdapter>(), nullptr);
    EXPECT_THROW(scene.Resolve<ResourceControllerRubinAdapter>(), engine::di::ResolutionException);
}

TEST_F(CompositionTest, OneObjectStandsBehindEachOfItsContracts) {
    Boot();
    engine::di::Container& project = _app.ProjectContainer();
    auto& profile = project.Resolve<PlayerSave>();
    // A base part of an object may sit at another address than the object itself. The cast yields
    // the address of that part, which is what resolving by the contract must return.
    EXPECT_EQ(&project.Resolve<IOpenDiceChecker>(), static_cast<IOpenDiceChecker*>(&profile));
    EXPECT_EQ(&project.Resolve<IAPShop::IShopItemUseSaver>(),
              static_cast<IAPShop::IShopItemUseSaver*>(&profile));
    auto& resources = project.Resolve<ResourceController>();
    EXPECT_EQ(&project.Resolve<IResourceController>(), static_cast<IResourceController*>(&resources));
    auto& currencies = project.Resolve<CurrencySaveRepository>();
    EXPECT_EQ(&project.Resolve<IResourceSaver>(), static_cast<IResourceSaver*>(&currencies));
    auto& skills = project.Resolve<SkillSaveManager>();
    EXPECT_EQ(&project.Resolve<ISkillSaver>(), static_cast<ISkillSaver*>(&skills));
    // The scene sees the project's profile.
    EXPECT_EQ(&_app.GameSceneContainer()->Resolve<PlayerSave>(), &profile);
}

TEST_F(CompositionTest, TheGameSceneHasItsOwnPlayerInputAndTheEntryPointEnablesIt) {
    Boot();
    auto& projectInput = Project<PlayerInput>();
    auto& sceneInput = SceneService<PlayerInput>();
    // The expectations below contradict each other if both scopes hand out one object, so the test
    // stops here in that case.
    ASSERT_NE(&sceneInput, &projectInput);
    // An empty list would let the next loop pass without checking a single action.
    ASSERT_FALSE(sceneInput.actions().empty());
    for (const auto* action : sceneInput.actions()) {
        EXPECT_TRUE(action->enabled());
    }
    for (const auto* action : projectInput.actions()) {
        EXPECT_FALSE(action->enabled());
    }
}

TEST_F(CompositionTest, AReloadKeepsTheProjectServicesAndBuildsNewSceneServices) {
    Boot(nullptr, 1);
    // Addresses are taken before the reload and compared after it. These services belong to the
    // project container, which the reload does not rebuild.
    auto* bus = &Project<GlobalGameEventBus>();
    auto* rounds = &Rounds();
    auto* profile = &Profile();
    auto* settings = &Project<GameSettings>();
    // A mark that only the first scene's level carries.
    GameLevel().SetIsActiveTransitionAge(true);
    const auto subscribers = bus->HandlerCount(GameEvent::RoundReady);

    ReloadGameScene();
    EXPECT_EQ(&Project<GlobalGameEventBus>(), bus);
    EXPECT_EQ(&Rounds(), rounds);
    EXPECT_EQ(&Profile(), profile);
    EXPECT_EQ(&Project<GameSettings>(), settings);
    // Equal counts mean that the old scene's handlers left and the new scene's took their place.
    // Were the old ones kept, the count would rise with the reload, and an event could reach
    // objects of an unloaded scene.
    EXPECT_EQ(bus->HandlerCount(GameEvent::RoundReady), subscribers);
    ASSERT_NE(_app.GameSceneContainer(), nullptr);
    // The flag was set to true on the first level, so false proves that this is another object. An
    // address would prove less, since a new object can be given the memory of a destroyed one.
    EXPECT_FALSE(GameLevel().IsActiveTransitionAge());
    EXPECT_TRUE(Entry()->Initialized());

    // The new scene plays on with the same round data.
    EXPECT_EQ(Round().State(), RoundState::ReadyToStart);
    // Drops what boot and reload have logged, so that the next take begins with the events of
    // PressStart.
    TakeLog();
    PressStart();
    const Strings started = TakeLog();
    // The battle screen shows at the start, and its speed selector announces the speed.
    ASSERT_GE(started.size(), 4u);
    // The size check above has to come first, because begin() + 4 is undefined for a shorter list.
    // Just the first four entries are compared, so later events may follow without failing the
    // test.
    EXPECT_EQ(Strings(started.begin(), started.begin() + 4),
              (Strings{"RoundReady", "RoundStarted", "RoundTimeSpeedReceived", "Upgrade(Cube)"}));
}

// Cards built in an earlier game scene point at that scene's skills and board.
TEST_F(CompositionTest, AGameSceneStartsWithNoCardsOfAnEarlierOne) {
    Boot();
    // The upgrades config is a project service and outlives the scene, so cards stored in it would
    // carry over unless they are cleared. One card is stored by hand to give the reload something
    // to clear.
    auto& upgrades = Project<BattleUpgradesConfig>();
    auto* solver = &SceneService<Velto::Runeclash::UpgradeSolver>();
    upgrades.SetLastPicked({upgrades.GetConfig(TypeTriggerUpgrade::Classic)->Clone()});
    ReloadGameScene();
    EXPECT_TRUE(upgrades.GetAllUpgrades().empty());
    EXPECT_NE(&SceneService<Velto::Runeclash::UpgradeSolver>(), solver);
}

TEST_F(CompositionTest, ARoundEndPendingWhenTheSceneUnloadsIsDropped) {
    Boot();
    // The win runs as a task that nobody awaits, and after half a second it is still pending when
    // the scene is unloaded. The two seconds stepped after the reload give a surviving task time
    // to finish and log its round end.
    GameLevel().Win().Forget();
    StepSeconds(0.5f);
    ReloadGameScene();
    TakeLog();
    StepSeconds(2.0f);
    EXPECT_FALSE(Logged("RoundEnded(true)"));
    EXPECT_EQ(Profile().GetCurrentLevel(), 0);
    // Round data belongs to the project scope and outlives the level, so a late end of the old
    // level's win would still change this state.
    EXPECT_EQ(Round().State(), RoundState::Playing);
}

TEST_F(CompositionTest, TheEntryPointNamesTheFirstMissingCollaborator) {
    Boot();
    auto* balance = &Project<GameBalance>();
    auto* dice = &SceneService<DiceConfigsController>();
    auto* skills = &SceneService<SkillManager>();
    auto* creator = &SceneService<SkillCreator>();
    auto* level = &GameLevel();
    auto* players = &SceneService<PlayersContainer>();
    auto* input = &SceneService<PlayerInput>();
    auto* ui = &SceneService<Velto::Runeclash::UI::UIHandler>();
    auto* board = &SceneService<ResultOwnerSystem::ResultOwnersContainer>();
    auto* profile = &Profile();
    auto* ads = &SceneService<Velto::ZerboRewardInterHandler>();
    auto* shop = &SceneService<Velto::IAPShop::ShopInitializer>();
    // The fields stand in the order of Construct's parameters, and the rows below fill them by
    // position. Since the pointer types differ, two swapped collaborators would not compile, but a
    // misplaced nullptr would.
    struct Case {
        GameBalance* balance;
        Velto::ZerboRewardInterHandler* ads;
        DiceConfigsController* dice;
        SkillManager* skills;
        SkillCreator* creator;
        Level* level;
        PlayersContainer* players;
        PlayerInput* input;
        Velto::Runeclash::UI::UIHandler* ui;
        ResultOwnerSystem::ResultOwnersContainer* board;
        PlayerSave* profile;
        Velto::IAPShop::ShopInitializer* shop;
        const char* missing;
    };
    // Rows with several nulls pin the order of the checks: the third leaves out everything from
    // dice to profile and expects diceConfigsController, so dice must be checked before the eight
    // collaborators after it. Likewise creator comes before level, and input before ui, board and
    // profile. Rows with a single null pin just the reported name, which can differ from the
    // variable here: skills is reported as spellManager, players as charactersContainer. The shop
    // is left out only on its own, so its place in the order is not pinned.
    const std::vector<Case> cases = {
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
         shop, "balance"},
        {balance, nullptr, dice, skills, creator, level, players, input, ui, board, profile, shop,
         "rewardHandler"},
        {balance, ads, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, shop,
         "diceConfigsController"},
        {nullptr, ads, dice, skills, creator, level, players, input, ui, board, profile, shop, "balance"},
        {balance, ads, dice, nullptr, creator, level, players, input, ui, board, profile, shop,
         "spellManager"},
        {balance, ads, dice, skills, nullptr, nullptr, players, input, ui, board, profile, shop,
         "spellCreator"},
        {balance, ads, dice, skills, creator, nullptr, players, input, ui, board, profile, shop, "level"},
        {balance, ads, dice, skills, creator, level, nullptr, input, ui, board, profile, shop,
         "charactersContainer"},
        {balance, ads, dice, skills, creator, level, players, nullptr, nullptr, nullptr, nullptr, shop,
         "playerInput"},
        {balance, ads, dice, skills, creator, level, players, input, nullptr, nullptr, nullptr, shop,
         "uIHandler"},
        {balance, ads, dice, skills, creator, level, players, input, ui, nullptr, profile, shop,
         "resultOwnersContainer"},
        {balance, ads, dice, skills, creator, level, players, input, ui, board, nullptr, shop, "playerSave"},
        {balance, ads, dice, skills, creator, level, players, input, ui, board, profile, nullptr,
         "shopInitializer"},
    };
    // A second entry point in a scene of its own takes the refused calls, so the one that booted
    // the game is not constructed again. The same object serves all rows.
    auto& entry =
        world().Scenes().CreateScene("Probe").CreateGameObject("EntryPoint").AddComponent<EntryPoint>();
    for (const Case& c : cases) {
        // The rows share the same source lines, so the trace adds the expected name to a failure
        // to tell them apart.
        SCOPED_TRACE(c.missing);
        try {
            entry.Construct(c.balance, c.ads, c.dice, c.skills, c.creator, c.level, c.players, c.input, c.ui,
                            c.board, c.profile, c.shop);
            // Reached only when Construct accepted the row. An exception of another type passes
            // the catch below and fails the test.
            ADD_FAILURE() << "no error";
        } catch (const engine::di::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), c.missing);
        }
    }
    // With nothing left out the same object accepts the call, which shows that the nulls caused
    // the refusals and that a refused call leaves the entry point usable.
    EXPECT_NO_THROW(entry.Construct(balance, ads, dice, skills, creator, level, players, input, ui, board,
                                    profile, shop));
}

}  // namespace
