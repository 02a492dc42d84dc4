/*
 * Loads the arena scene into a booted game and checks how it sets up its towers and skills, when
 * it sends waves and how a fight ends. The fixture's Load() registers and loads the scene, then
 * steps frames until the controller appears; the other helpers work on the scene it loaded, so it
 * must come first. Tests then advance game time, remove units or damage a tower, and read the
 * controller's counters. A separate test without a world checks which arena files the
 * configuration loader refuses.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/ProjectContext.h"
#include "game/Arena/ArenaConfig.h"
#include "game/Arena/ArenaController.h"
#include "game/Configs/BalanceLoader.h"
#include "game/SceneLoader/SceneLoader.h"
#include "game/Scenes/ArenaSceneBuilder.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillManager.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Interfaces/IDamagable.h"
#include "game/Unit/Unit.h"
#include "support/GameBootFixture.h"
#include "support/TempFolder.h"

namespace {

using Velto::Runeclash::Data::EnemiesWave;
using Velto::Velto_Runeclash::Skills::SkillType;

// Builds a wave of a single unit kind, which is as much as these tests need.
EnemiesWave Wave(const std::string& unit, int count) {
    EnemiesWave wave;
    wave.Propirties.push_back({unit, count});
    return wave;
}

// The arena scene in place of the game scene, as `runeclash --arena` loads it.
class ArenaTest : public testing_support::GameBootFixture {
protected:
    // Boots the game and returns the controller once its first wave has had the chance to go out.
    // The reference belongs to the loaded scene.
    ArenaController& Load(const ArenaConfig& config) {
        Boot();
        // An aliasing pointer with an empty owner: it points at the project's balance but never
        // deletes it, so the balance must outlive everything that holds this pointer.
        auto balance = std::shared_ptr<Velto::Runeclash::Data::GameBalance>(
            std::shared_ptr<void>(), &Project<Velto::Runeclash::Data::GameBalance>());
        // The scene is loaded by its build index, so it has to be in the build list before
        // LoadingScene() is called.
        const int index = world().Scenes().AddToBuildList(
            ArenaSceneBuilder::kSceneName,
            ArenaSceneBuilder(balance, config, RUNECLASH_SOURCE_DIR "/assets"));
        Project<SceneLoader>().LoadingScene(index);
        ArenaController* found = nullptr;
        // Loading takes a number of frames that is not known here, so the scene is looked for
        // after each one. The limit of 600 turns a load that never finishes into a failure instead
        // of a hang.
        for (int frame = 0; frame < 600 && found == nullptr; ++frame) {
            Step();
            if (engine::Scene* scene = world().Scenes().GetSceneByName(ArenaSceneBuilder::kSceneName)) {
                for (engine::GameObject* root : scene->GetRootGameObjects()) {
                    if (auto* c = root->GetComponentInChildren<ArenaController>(true)) {
                        found = c;
                    }
                }
            }
        }
        // A reference cannot be null, so a failed load is thrown; GoogleTest reports the exception
        // as a failure of the test.
        if (found == nullptr) {
            throw std::runtime_error("the arena did not load");
        }
        // Without this frame a test that expects one wave sent right after Load() would read the
        // counter too early.
        Step();  // its start
        return *found;
    }
    // Resolves from the arena scene's own container, not the project's. Neither the scene nor its
    // container is checked for null, so Load() must have run.
    template <class T>
    T& ArenaService() {
        engine::Scene* scene = world().Scenes().GetSceneByName(ArenaSceneBuilder::kSceneName);
        return world().Extension<engine::di::ProjectContext>().GetSceneContainer(*scene)->Resolve<T>();
    }
    // The enemy's tower plays as Red and the player's as Blue, which is how the wave counters are
    // addressed.
    static MainTower& Enemy(ArenaController& a) { return *a._enemyTower.Get(); }
    static MainTower& Player(ArenaController& a) { return *a._playerTower.Get(); }
    static void KillAll(MainTower& tower) {
        // A copy of the list, because removing units while walking the tower's own list could
        // invalidate the iteration.
        const std::vector<Unit*> units = tower.Units();
        for (Unit* unit : units) {
            tower.RemoveUnit(*unit);
        }
    }
};

// Level 8 opens at the highest level, 5; level 0 at the lowest, 1; both are selected for the two towers.
TEST_F(ArenaTest, SkillLevelsAreLimitedToOneToFiveAndTheSkillsAreSelected) {
    ArenaConfig config;
    // No waves are wanted here; the test looks at the setup alone.
    config.UseAutoSpawn = false;
    config.UseSkillTypes = {{static_cast<SkillType>(1), 8}, {static_cast<SkillType>(2), 0}};
    ArenaController& arena = Load(config);
    auto& skills = ArenaService<Velto::Velto_Runeclash::Skills::SkillManager>();
    auto& selected = ArenaService<Velto::Velto_Runeclash::Skills::SelectedSkillsManager>();
    // The ASSERT comes before the dereference below, so a missing skill ends the test instead of
    // crashing it.
    ASSERT_NE(skills.GetSpellByType(static_cast<SkillType>(1)), nullptr);
    EXPECT_EQ(skills.GetSpellByType(static_cast<SkillType>(1))->Level(), 5);
    EXPECT_EQ(skills.GetSpellByType(static_cast<SkillType>(2))->Level(), 1);
    EXPECT_TRUE(selected.IsSkillSelected(static_cast<SkillType>(1)));
    EXPECT_TRUE(selected.IsSkillSelected(static_cast<SkillType>(2)));
    // The addresses are compared: both towers must share the scene's one manager, not hold equal
    // copies.
    EXPECT_EQ(Enemy(arena).SkillsManager(), &selected);
    EXPECT_EQ(Player(arena).SkillsManager(), &selected);
}

// Both sides have waves configured, so it is the switch alone that keeps the board empty. Three
// seconds is well past the one-second gap between waves, and the unusual health of 321 shows that
// the tower takes its value from the configuration.
TEST_F(ArenaTest, WithoutAutoSpawnTheTowersStandWithoutUnits) {
    ArenaConfig config;
    config.UseAutoSpawn = false;
    config.EnemiesWaves = {Wave("EnemyCaveman", 3)};
    config.PlayerWaves = {Wave("BlueUnit1", 3)};
    config.HealthEnemyTower = 321;
    ArenaController& arena = Load(config);
    StepSeconds(3.0f);
    EXPECT_TRUE(Enemy(arena).Units().empty());
    EXPECT_TRUE(Player(arena).Units().empty());
    EXPECT_EQ(arena.WavesSent(PlayerType::Red), 0);
    EXPECT_FLOAT_EQ(Enemy(arena).Health()->CurrentHealth(), 321.0f);
    EXPECT_EQ(Enemy(arena).GetPlayerType(), PlayerType::Red);
    EXPECT_EQ(Player(arena).GetPlayerType(), PlayerType::Blue);
}

// The enemy's second wave waits while its first lives, then comes at once if a second has passed since the
// first; a third comes no sooner than 1 s after the second, however soon the second dies.
TEST_F(ArenaTest, ASidesNextWaveComesOnlyOnceItsUnitsAreDeadAndNotWithinASecond) {
    ArenaConfig config;
    config.EnemiesWaves = {Wave("EnemyCaveman", 2), Wave("EnemyCaveman", 1), Wave("EnemyCaveman", 1)};
    ArenaController& arena = Load(config);
    std::vector<float> spawned;
    // Added after Load(), so the two units of the first wave are not recorded. The later waves
    // have one unit each, which makes the two entries expected below the times of waves two and
    // three.
    Enemy(arena).UnitSpawned().Add([&](Unit&) { spawned.push_back(engine::Time::time()); });
    EXPECT_EQ(arena.WavesSent(PlayerType::Red), 1);
    EXPECT_EQ(arena.LivingUnits(PlayerType::Red), 2);
    StepSeconds(3.0f);
    EXPECT_EQ(arena.WavesSent(PlayerType::Red), 1) << "the first wave still lives";
    KillAll(Enemy(arena));
    // More than a second has passed since the first wave, so its death is all that the second was
    // waiting for and two frames are enough.
    Step(2);
    EXPECT_EQ(arena.WavesSent(PlayerType::Red), 2);
    KillAll(Enemy(arena));
    // The side is empty again, but 0.9 s is short of the gap; the further 0.3 s brings the total
    // to about 1.2 s and lets the third wave go.
    StepSeconds(0.9f);
    EXPECT_EQ(arena.WavesSent(PlayerType::Red), 2) << "within a second of the last wave";
    StepSeconds(0.3f);
    EXPECT_EQ(arena.WavesSent(PlayerType::Red), 3);
    ASSERT_EQ(spawned.size(), 2u);
    // The small tolerance allows for rounding in the summed frame times.
    EXPECT_GE(spawned[1] - spawned[0], 1.0f - 1e-3f);
}

// A wave whose units the tower refuses leaves nothing alive: the loop goes on rather than waiting for ever
// for units that were never made.
TEST_F(ArenaTest, ARefusedSpawnCountsNoLivingUnits) {
    ArenaConfig config;
    config.EnemiesWaves = {Wave("EnemyCaveman", 1), Wave("EnemyCaveman", 4), Wave("EnemyCaveman", 1)};
    ArenaController& arena = Load(config);
    // Refusal is switched on before the first wave's unit is removed, so that the second wave is
    // sure to meet it.
    Enemy(arena).SetIsCanRegisterUnits(false);
    KillAll(Enemy(arena));
    StepSeconds(1.2f);
    // The wave of four counts as sent although no unit was made, and the living count must stay at
    // 0, not 4. The third wave then follows after the usual gap.
    EXPECT_EQ(arena.WavesSent(PlayerType::Red), 2);
    EXPECT_EQ(arena.LivingUnits(PlayerType::Red), 0);
    StepSeconds(1.2f);
    EXPECT_EQ(arena.WavesSent(PlayerType::Red), 3);
}

// Each side has a second wave left when the enemy's tower falls, so a loop that kept running would
// show in the counters.
TEST_F(ArenaTest, ATowersFallEndsBothLoopsAndNamesTheWinner) {
    ArenaConfig config;
    config.EnemiesWaves = {Wave("EnemyCaveman", 1), Wave("EnemyCaveman", 1)};
    config.PlayerWaves = {Wave("BlueUnit1", 1), Wave("BlueUnit1", 1)};
    ArenaController& arena = Load(config);
    std::vector<PlayerType> heard;
    arena.Finished().Add([&](PlayerType winner) { heard.push_back(winner); });
    Enemy(arena).Damagable()->TakeDamage(100000.0f);
    Step();
    // The winner is an optional, so it is checked before it is dereferenced.
    ASSERT_TRUE(arena.Winner().has_value());
    EXPECT_EQ(*arena.Winner(), PlayerType::Blue);
    EXPECT_EQ(heard, std::vector<PlayerType>{PlayerType::Blue});
    // With its units gone and three seconds passed, the player's side meets both conditions for
    // its next wave; only the end of the fight holds it back.
    KillAll(Player(arena));
    StepSeconds(3.0f);
    EXPECT_EQ(arena.WavesSent(PlayerType::Blue), 1) << "no wave after the fall";
    // The second tower falls after the fight is decided: the winner must stay Blue and Finished
    // must not be raised again.
    Player(arena).Damagable()->TakeDamage(100000.0f);
    Step();
    EXPECT_EQ(*arena.Winner(), PlayerType::Blue);
    EXPECT_EQ(heard.size(), 1u);
}

// An arena file that cannot be played is refused, the file and the field named.
TEST(ArenaConfigTest, UnusableFightsAreRefusedByName) {
    const auto balance =
        Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    struct Case {
        std::string json;
        std::string field;
    };
    // Each file has one fault: an unknown skill type, an unknown unit, a negative count, a health
    // of zero or below, or a number where a boolean belongs. The field is given as a path with
    // indexes from 0.
    const std::vector<Case> cases = {
        {R"({"Skills": [{"Type": 999, "Level": 1}]})", "Skills[0].Type"},
        {R"({"EnemyWaves": [{"Units": [{"UnitPrefab": "NoSuchUnit", "Count": 1}]}]})",
         "EnemyWaves[0].Units[0].UnitPrefab"},
        {R"({"PlayerWaves": [{"Units": [{"UnitPrefab": "BlueUnit1", "Count": -1}]}]})",
         "PlayerWaves[0].Units[0].Count"},
        {R"({"HealthEnemyTower": 0})", "HealthEnemyTower"},
        {R"({"HealthPlayerTower": -5})", "HealthPlayerTower"},
        {R"({"UseAutoSpawn": 1})", "UseAutoSpawn"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const auto path = folder.Path() / "arena.json";
        TempFolder::Write(path, c.json);
        try {
            ArenaConfig::Load(path, *balance);
            // Reached only when the load throws nothing. ADD_FAILURE does not stop the test, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::invalid_argument& e) {
            // The quotes are part of the search, so the message must hold the whole path: naming
            // "Count" alone would not pass for "PlayerWaves[0].Units[0].Count".
            EXPECT_NE(std::string(e.what()).find("\"" + c.field + "\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("arena.json"), std::string::npos) << e.what();
        }
    }
    // The shipped fight loads.
    const ArenaConfig shipped = ArenaConfig::Load(RUNECLASH_SOURCE_DIR "/assets/arena/arena.json", *balance);
    EXPECT_FALSE(shipped.EnemiesWaves.empty());
    EXPECT_FALSE(shipped.PlayerWaves.empty());
}

}  // namespace
