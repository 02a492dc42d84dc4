/*
 * Plays whole battles headless by stepping a GameRunner's world in fixed frames, then checks what
 * the runner, its scene and the null render and audio backends recorded. The fixture's Boot fills
 * the options and starts the runner, and has to come before the runner is asked about its board,
 * players or scene. StepUntil then moves the game forward until a condition holds or a frame limit
 * runs out, and the battle helpers are built on it. Tests read the outcome from the runner's
 * results and board, from handlers added to its events, or from the draws and sounds the backends
 * kept.
 */
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Core/GameRunner.h"
#include "game/Data/PlayerSave.h"
#include "game/ImplRuneclash/DiceBoardSpot.h"
#include "game/Players/PlayersContainer.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/SceneLoader/SceneLoader.h"
#include "game/Scenes/BattleStageBuilder.h"
#include "game/Sounds/SoundClipLibrary.h"
#include "game/Templates/EnvironmentTemplateBuilder.h"
#include "game/Tower/MainTower.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/TempFolder.h"

namespace {

// The limits in the tests are counted in these frames, so 60 * 40 stands for forty seconds of game
// time.
constexpr float kDt = 1.0f / 60.0f;

// The game as the game command plays it, headless, over a fresh save folder.
class GameRunnerTest : public ::testing::Test {
protected:
    // The shipped balance with the tutorials off: these rounds are not about them.
    static std::shared_ptr<Velto::Runeclash::Data::GameBalance> Balance() {
        // The path is joined from two adjacent string literals at compile time, so the macro has
        // to expand to a quoted string.
        auto balance = Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
        balance->DebugTutorialDisable = true;
        return balance;
    }

    // With a delay below zero no further battle starts after the first. Passing nullopt for the
    // dice leaves the first die to the opening offer, while the default puts die 1 on the board
    // directly. The level is not set here, so a test that needs another one fills the options
    // itself.
    void Boot(float nextBattleDelay = 4.0f, std::optional<std::vector<int>> dice = std::vector<int>{1}) {
        GameRunner::Options options;
        options.dice = std::move(dice);
        options.balance = Balance();
        // The folder belongs to this test's fixture object, and gtest builds a new fixture for
        // each test, so progress saved by one test does not reach the next.
        options.dataDir = _data.Path();
        options.nextBattleDelay = nextBattleDelay;
        runner.Boot(options);
    }

    // The condition is checked before each step, so one that already holds costs no frame. It is
    // asked once more after the loop, which lets a change made by the very last step count, and
    // also means it can be evaluated twice at the same moment: it must have no side effects.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            runner.World().Step(kDt);
        }
        return condition();
    }

    bool StepUntilBattle() {
        // 300 frames give the scene five seconds to load and open its first battle.
        return StepUntil([this] { return runner.BattleRunning(); }, 300);
    }
    // After a round the end reward's clouds, chest, key, tokens and any new die come before the lobby.
    bool StepUntilNextBattle() {
        // Returns at once if a battle is still running, so callers first wait for the round's
        // result to be recorded.
        return StepUntil([this] { return runner.BattleRunning(); }, 60 * 40);
    }

    // The set drops repeats and the order of play. A test that cares about either reads the
    // backend's list of plays itself.
    std::set<std::string> PlayedClips() {
        std::set<std::string> names;
        for (const auto& play :
             runner.World().Extension<engine::audio::AudioSystem>().nullBackend()->Plays()) {
            names.insert(play.clipName);
        }
        return names;
    }

    // Declared before the runner so that it is destroyed after it: the save folder still exists
    // while the runner shuts down.
    TempFolder _data;
    GameRunner runner;
};

// Uses Boot's default dice, the single die 1, which is why exactly one owner is expected on the
// board.
TEST_F(GameRunnerTest, TheFirstLevelsBattleStartsWithTheFirstDieDroppedOntoABoardSpot) {
    Boot();
    // Booting alone does not start the game scene; that happens during the steps that follow.
    EXPECT_FALSE(runner.GameSceneStarted());
    ASSERT_TRUE(StepUntilBattle());
    EXPECT_TRUE(runner.GameSceneStarted());
    EXPECT_EQ(runner.BattlesStarted(), 1);
    EXPECT_GT(runner.BattleStartFrame(), 0);
    const auto& owners = runner.Board()->GetResultOwners();
    ASSERT_EQ(owners.size(), 1u);
    // Compares pointers: the only owner on the board has to be the very object that is found under
    // id 1.
    EXPECT_EQ(owners.front(), runner.Board()->GetOwner(1));
    // The die drops for a second, then rests on one of the preferred spots.
    runner.World().StepSeconds(1.5f, kDt);
    const auto& spots = runner.Board()->Spots();
    // Both conditions must hold for the same spot: it is marked as preferred for the start, and
    // the die lies within 0.01 units of it. The 1.5 seconds stepped above cover the one-second
    // drop with half a second to spare.
    const auto on =
        std::find_if(spots.begin(), spots.end(), [&](const Velto::Runeclash::DiceBoardSpot* spot) {
            return spot->BetterForStart &&
                   glm::distance(spot->BoardSpot->position(), owners.front()->transform().position()) < 0.01f;
        });
    EXPECT_NE(on, spots.end());
}

// The save is written before the runner boots, so the profile read afterwards shows whether
// booting kept it or overwrote it.
TEST_F(GameRunnerTest, WithoutALevelOrDiceToSaveTheSavedProgressStands) {
    // Level 2 reached, die 1 at upgrade level 3; die 3 joins at level 4.
    TempFolder::Write(_data.Path() / "save.json",
                      R"({"General": {"value": {"CurrentVersion": 1, "CurrentLevel": 2, "Seed": 100}},
                          "Dice": {"value": {"CurrentVersion": 1, "Available": [
                              {"CurrentVersion": 0, "Id": 1, "UpgradeLevel": 3}]}}})");
    // Filled by hand instead of through Boot, because the level has to be left empty and saving
    // the dice switched off.
    GameRunner::Options options;
    options.balance = Balance();
    options.dataDir = _data.Path();
    options.level = std::nullopt;
    options.dice = {1, 3};
    options.saveDice = false;
    runner.Boot(options);
    auto& profile = runner.App().ProjectContainer().Resolve<Velto::Runeclash::Data::PlayerSave>();
    EXPECT_EQ(profile.GetCurrentLevel(), 2);
    // Die 3 was asked for but is not in the save, and with saveDice off it must not be added
    // there.
    EXPECT_FALSE(profile.HasDice(3));
    EXPECT_EQ(profile.GetDiceUpgradeLvl(1), 3);
    // The board still gets the dice asked for.
    ASSERT_TRUE(StepUntilBattle());
    EXPECT_NE(runner.Board()->GetOwner(3), nullptr);
    // Asked again now that die 3 is on the board, since placing it at the battle's start must not
    // write it to the profile either.
    EXPECT_FALSE(profile.HasDice(3));
    EXPECT_EQ(runner.Results().size(), 0u);
    EXPECT_EQ(profile.GetCurrentLevel(), 2);
}

TEST_F(GameRunnerTest, TheStageCameraSeesTheBoardAndBothTowersWithTheSunAndTheGround) {
    Boot();
    ASSERT_TRUE(StepUntilBattle());
    runner.World().Step(kDt);
    const engine::render::Camera* camera = engine::render::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name(), BattleStageBuilder::kCameraName);
    // The rig blends from the lobby's view to the battle's, which is the stage camera's fixed view.
    const auto* brain = camera->GetComponent<engine::render::CameraBrain>();
    // Checked before the lambda below captures the pointer and calls through it.
    ASSERT_NE(brain, nullptr);
    // The position and field of view can only be compared with the fixed values once the blend is
    // over; until then the camera is between two views. The limit is two seconds.
    ASSERT_TRUE(StepUntil([brain] { return !brain->isBlending(); }, 120));
    EXPECT_LT(glm::distance(camera->transform().position(), BattleStageBuilder::kCameraPosition), 1e-3f);
    EXPECT_NEAR(camera->fieldOfView(), BattleStageBuilder::kFieldOfView, 1e-3f);
    const auto inView = [camera](const glm::vec3& at) {
        const glm::vec3 v = camera->WorldToViewportPoint(at);
        // Viewport coordinates run from 0 to 1 across the screen, and z is the depth before the
        // camera. The depth check matters because a point behind the camera can still project
        // inside the rectangle. The margins keep points 5% away from the sides and 2% from the top
        // and bottom.
        return v.z > 0.0f && v.x > 0.05f && v.x < 0.95f && v.y > 0.02f && v.y < 0.98f;
    };
    // Both towers from foot to roof, every board spot, and the board's front before the towers.
    for (const MainTower* tower : {runner.Players()->PlayerTower(), runner.Players()->EnemyTower()}) {
        SCOPED_TRACE(tower->gameObject().name());
        EXPECT_TRUE(inView(tower->transform().position()));
        // The roof is taken to be 7 units above the tower's own position.
        EXPECT_TRUE(inView(tower->transform().position() + glm::vec3(0.0f, 7.0f, 0.0f)));
    }
    for (const auto* spot : runner.Board()->Spots()) {
        EXPECT_TRUE(inView(spot->BoardSpot->position()));
    }
    // Only the viewport heights are compared: the first board spot must have the smallest, then
    // the player's tower, then the enemy's.
    const float board =
        camera->WorldToViewportPoint(runner.Board()->Spots().front()->BoardSpot->position()).y;
    const float blue =
        camera->WorldToViewportPoint(runner.Players()->PlayerTower()->transform().position()).y;
    const float red = camera->WorldToViewportPoint(runner.Players()->EnemyTower()->transform().position()).y;
    EXPECT_LT(board, blue);
    EXPECT_LT(blue, red);

    auto& render = runner.World().Extension<engine::render::RenderSystem>();
    // Counts by name, so other lights may exist as long as exactly one carries the stage light's
    // name.
    EXPECT_EQ(std::count_if(render.lights().begin(), render.lights().end(),
                            [](const engine::render::Light* light) {
                                return light->gameObject().name() == BattleStageBuilder::kLightName;
                            }),
              1);
    const auto* null = render.nullBackend();
    ASSERT_NE(null, nullptr);
    EXPECT_EQ(null->FindDraws(EnvironmentTemplateBuilder::kFloorName).size(), 2u);
    // Must hold before the next line, since calling back on an empty vector is undefined.
    ASSERT_FALSE(null->LastFrame().cameras.empty());
    EXPECT_EQ(null->LastFrame().cameras.back().objectName, BattleStageBuilder::kCameraName);
}

// The settings' progress reset reloads the game scene under a running game: the towers the runner
// listened to are gone by the time it ends, and it must not reach into them.
TEST_F(GameRunnerTest, EndingAfterTheGameSceneWasReloadedLeavesTheGoneTowersAlone) {
    Boot();
    ASSERT_TRUE(StepUntilBattle());
    auto& loader = runner.App().ProjectContainer().Resolve<SceneLoader>();
    loader.LoadingScene(runner.App().GameBuildIndex());
    // Reloading spans several frames, so the world is stepped until the loader reports it
    // finished, for ten seconds at most.
    ASSERT_TRUE(StepUntil([&] { return !loader.reloading(); }, 600));
    runner.World().Step(kDt);
    // The runner is destroyed with the fixture after this line, and that is the step under test:
    // touching a tower that is gone would show up there and not in an assertion.
    EXPECT_NE(runner.App().GameScene(), nullptr);
}

TEST_F(GameRunnerTest, TheBattleEndsWithItsResultAndTheNextOneStartsAfterThePause) {
    Boot(2.0f);
    std::vector<GameRunner::BattleResult> heard;
    runner.BattleEnded().Add([&](const GameRunner::BattleResult& result) { heard.push_back(result); });
    // A round is given up to 18000 frames, five minutes of game time, to finish.
    ASSERT_TRUE(StepUntil([this] { return !runner.Results().empty(); }, 60 * 300));
    ASSERT_EQ(heard.size(), 1u);
    const GameRunner::BattleResult& first = runner.Results().front();
    EXPECT_EQ(first.battle, 1);
    // The result counts levels from zero while its description counts from one, so level 0 here
    // reads as level 1 in the text below.
    EXPECT_EQ(first.level, 0);
    EXPECT_GT(first.gameSeconds, 10.0f);
    EXPECT_GT(first.blue.spawned, 0);
    EXPECT_GT(first.red.spawned, 0);
    EXPECT_LE(first.blue.killed, first.blue.spawned);
    EXPECT_LE(first.red.killed, first.red.spawned);
    EXPECT_EQ(first.wavesCount, 3);
    EXPECT_NE(
        first.Describe().find(first.won ? "Battle 1 (level 1): Win after" : "Battle 1 (level 1): Lose after"),
        std::string::npos)
        << first.Describe();
    EXPECT_FALSE(runner.BattleRunning());

    // The next battle, from the lobby's start button, at the level the save holds now.
    runner.World().StepSeconds(1.9f, kDt);
    EXPECT_EQ(runner.BattlesStarted(), 1);
    ASSERT_TRUE(StepUntilNextBattle());
    EXPECT_EQ(runner.BattlesStarted(), 2);
    EXPECT_EQ(runner.Board()->GetResultOwners().size(), 1u);
}

// Passes nullopt for the dice so that the board begins empty and the first die has to be picked
// from a card.
TEST_F(GameRunnerTest, TheFirstDieComesFromTheOpeningOfferAndTheNextRoundIsAskedForBeforeItStarts) {
    Boot(2.0f, std::nullopt);
    std::vector<std::string> heard;
    auto& bus = runner.App().ProjectContainer().Resolve<Velto::GlobalGameEventBus>();
    for (const Velto::GameEvent e : {Velto::GameEvent::RoundRequestRestart, Velto::GameEvent::RoundStarted}) {
        // The owner pointer and the number 0 identify the subscription; the same pair is used to
        // remove it at the end.
        bus.SubscribeTo(
            e, Velto::GlobalGameEventBus::Handler::Make(this, 0, [&](Velto::GameEvent ev, const std::any&) {
                heard.emplace_back(Velto::GameEventName(ev));
            }));
    }
    ASSERT_TRUE(StepUntilBattle());
    ASSERT_NE(runner.Picker(), nullptr);
    EXPECT_TRUE(runner.Picker()->HasPanel());
    // Picked by a press on the first card, as a player would.
    ASSERT_TRUE(StepUntil([this] { return runner.Board()->GetResultOwners().size() == 1u; }, 60 * 10));
    ASSERT_TRUE(StepUntil([this] { return !runner.Results().empty(); }, 60 * 300));
    ASSERT_TRUE(StepUntilNextBattle());
    // The first round starts without a restart request. The request appears once, between the two
    // starts, so it has to be published before the second round begins.
    EXPECT_EQ(heard, (std::vector<std::string>{"RoundStarted", "RoundRequestRestart", "RoundStarted"}));
    for (const Velto::GameEvent e : {Velto::GameEvent::RoundRequestRestart, Velto::GameEvent::RoundStarted}) {
        // The handlers write to a local vector by reference, so they are removed before it goes
        // out of scope. The empty function is enough, as removal goes by owner and number.
        bus.UnsubscribeFrom(e, Velto::GlobalGameEventBus::Handler::Make(this, 0, {}));
    }
}

TEST_F(GameRunnerTest, WithoutANextBattleTheGameStaysAtTheRoundsEnd) {
    Boot(-1.0f);
    ASSERT_TRUE(StepUntil([this] { return !runner.Results().empty(); }, 60 * 300));
    // Ten seconds is well past the two and four second delays used by the other tests, so a battle
    // that was merely late would be seen.
    runner.World().StepSeconds(10.0f, kDt);
    EXPECT_EQ(runner.BattlesStarted(), 1);
    EXPECT_EQ(runner.Results().size(), 1u);
}

TEST_F(GameRunnerTest, TheBattleSoundsPlayThroughTheEffectsGroup) {
    Boot(-1.0f);
    ASSERT_TRUE(StepUntil([this] { return !runner.Results().empty(); }, 60 * 300));
    // The result is recorded before the last sounds may have begun, so another second is stepped
    // to let them into the list.
    runner.World().StepSeconds(1.0f, kDt);
    using Velto::Runeclash::Sounds::SoundClipLibrary;
    const std::set<std::string> played = PlayedClips();
    // The die's drop and throws, blows, deaths and a tower's fall.
    for (const char* clip :
         {SoundClipLibrary::kGroundContact, SoundClipLibrary::kFlipCube, SoundClipLibrary::kHit,
          SoundClipLibrary::kUnitDie, SoundClipLibrary::kTowerExplosion}) {
        // The names come from a set, so a count of 1 means played at least once, not exactly once.
        EXPECT_EQ(played.count(clip), 1u) << clip;
    }
}

TEST_F(GameRunnerTest, TheOpeningPickClicksOnceAndSwitchesAmbientToBattleMusicUntilTheRoundEnds) {
    Boot(-1.0f, std::nullopt);  // the first die comes from the opening offer's card
    const auto* null = runner.World().Extension<engine::audio::AudioSystem>().nullBackend();
    ASSERT_TRUE(StepUntil([this] { return !runner.Results().empty(); }, 60 * 300));
    // One more frame after the result lets the return to the ambient clip be recorded.
    runner.World().Step(kDt);
    // The clips of the background and of the card, in the order they started.
    std::vector<std::string> order;
    for (const auto& play : null->Plays()) {
        if (play.clipName == "ambient" || play.clipName == "battle_music" || play.clipName == "card_click") {
            order.push_back(play.clipName);
        }
    }
    // Must pass before the next check, which builds a range from the first three entries. The
    // fourth or a later entry is the ambient clip that comes back at the end.
    ASSERT_GE(order.size(), 4u);
    // Only the opening is compared exactly, because later offers in the same round may add more
    // card clicks before the music changes back.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
              (std::vector<std::string>{"ambient", "card_click", "battle_music"}));
    EXPECT_EQ(order.back(), "ambient");
    EXPECT_EQ(std::count(order.begin(), order.end(), "battle_music"), 1);
    // Looks through the plays again because the list above kept only the names, and the loop flag
    // is on the play itself.
    const auto music = std::find_if(null->Plays().begin(), null->Plays().end(),
                                    [](const auto& play) { return play.clipName == "battle_music"; });
    EXPECT_TRUE(music->loop);
}

TEST_F(GameRunnerTest, ARangedDiesUnitsShootBulletsThatAreDrawnInFlightWithTheirTrails) {
    // The purple die's units shoot.
    Boot(-1.0f, std::vector<int>{3});
    const auto* null = runner.World().Extension<engine::render::RenderSystem>().nullBackend();
    ASSERT_NE(null, nullptr);
    // True when a single frame holds both a sphere drawn for an object named Model and a trail
    // whose object name starts with Bullet. The trail needs at least two points, since one point
    // makes no line.
    const auto bulletDrawn = [null] {
        for (const auto& draw : null->LastFrame().draws) {
            if (draw.objectName == "Model" && draw.meshType == engine::render::PrimitiveType::Sphere) {
                for (const auto& trail : null->LastFrame().trails) {
                    // Searching backwards from position 0 can only match at the start, which makes
                    // this a prefix test.
                    if (trail.objectName.rfind("Bullet", 0) == 0 && trail.points.size() >= 2) {
                        return true;
                    }
                }
            }
        }
        return false;
    };
    // The units have to appear, come into range and fire first, so a full minute of frames is
    // allowed.
    EXPECT_TRUE(StepUntil(bulletDrawn, 60 * 60));
}

}  // namespace
