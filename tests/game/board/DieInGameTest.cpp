/*
 * Follows a die's configuration through a running battle: from the saved level to the holder's
 * interval and faces, from a face to the number it shows and the count the board reports, and from
 * a finished throw to the units at the blue tower. Expected values are read from the same
 * configuration object the game scene provides, so new balance numbers need no change here.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/ResultOwnerSystem/Cube/Border.h"
#include "game/ResultOwnerSystem/Cube/Cube.h"
#include "game/ResultOwnerSystem/Timer.h"
#include "game/Unit/UnitProperties.h"
#include "tests/game/players/PlayersFixture.h"

namespace board_test {
namespace {

using players_test::PlayersFixture;

// Die 1 on the board of the real game scene, with the shipped balance.
class DieInGameTest : public PlayersFixture {
protected:
    // The 1.1 s take the die past its one-second drop, so each test starts with a landed die. If
    // the assertion fails, the test body is not run.
    void SetUp() override {
        BootBattle(BalanceWithWaves(Waves(1, 300.0f)));
        holder = &PlaceDie(1);
        config = SceneService<Velto::DiceConfigsController>().GetCurrentDiceConfigById(1);
        lvl = Profile().GetDiceUpgradeLvl(1);
        StepSeconds(1.1f);
        ASSERT_TRUE(holder->Opened());
    }

    ResultOwnerSystem::ResultOwner* holder = nullptr;
    std::shared_ptr<Velto::Runeclash::Data::DiceConfig> config;
    int lvl = 1;
};

TEST_F(DieInGameTest, FacesAndIntervalComeFromTheDiesConfigurationAtItsSavedLevel) {
    EXPECT_FLOAT_EQ(holder->Cooldown(), config->GetDiceStatsByLvl(lvl).Cooldown);
    const auto& borders = holder->GetCube()->Borders();
    ASSERT_EQ(borders.size(), 6u);
    // The index of a face in Borders is also the side number the configuration is asked for, so
    // the order of the faces matters.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto* unit = config->GetUnitBySide(lvl, i);
        ASSERT_NE(unit, nullptr);
        const auto& result = *borders[static_cast<std::size_t>(i)]->ItemProperties();
        EXPECT_EQ(result.UnitPrefab(), unit->UnitPrefab);
        EXPECT_EQ(result.Count(), config->GetSpawnCount(lvl, i));
        EXPECT_EQ(result.Stats(), config->GetUnitStatsByLvl(unit->Id, lvl));
        EXPECT_EQ(borders[static_cast<std::size_t>(i)]->Icon(), unit->IconOnDice);
        EXPECT_EQ(borders[static_cast<std::size_t>(i)]->Text(), std::to_string(result.Count()));
    }
}

TEST_F(DieInGameTest, CountsAddedDuringARoundLastUntilTheNextRoundStart) {
    // Read from the configuration, which AddCount on the face does not alter; the board reports
    // the face's live count, so the two differ by 2 until RoundStarted.
    const int configured = config->GetSpawnCount(lvl, 4);
    ResultOwnerSystem::Border& face = *holder->GetCube()->Borders()[4];
    face.ItemProperties()->AddCount(2);
    EXPECT_EQ(Board().GetSpawnCount(1, 4), configured + 2);

    // The new number shows in green for 250 ms of game time, then in white; other faces do not animate.
    holder->GetCube()->AnimateBorders();
    EXPECT_FLOAT_EQ(face.TextScale(), ResultOwnerSystem::Border::kCountScale);
    // The scale jumps within the call, while the colour is checked two frames later.
    Step();
    Step();
    EXPECT_EQ(face.TextColor(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(face.Text(), std::to_string(configured + 2));
    EXPECT_EQ(holder->GetCube()->Borders()[3]->TextColor(), glm::vec4(1.0f));
    // Together with the two frames before, 0.3 s go past the 250 ms of green.
    StepSeconds(0.3f);
    EXPECT_EQ(face.TextColor(), glm::vec4(1.0f));
    EXPECT_FLOAT_EQ(face.TextScale(), 1.0f);

    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundStarted);
    EXPECT_EQ(Board().GetSpawnCount(1, 4), configured);
}

TEST_F(DieInGameTest, AThrowSpawnsTheFacesUnitsAtTheBlueTowerWithTheHoldersRatios) {
    // Both ratios are set before the throw, since the units take them when they spawn: a face with
    // 10 health gives units with 20. Attack speed has no ratio and comes through unchanged.
    holder->SetRatioHealth(2.0f);
    holder->SetBonusDamage(1.5f);
    std::vector<Unit*> spawned;
    BlueTower().UnitSpawned().Add([&spawned](Unit& unit) { spawned.push_back(&unit); });
    int throws = 0;
    holder->GetCube()->JumpAnimationEnded().Add([&throws] { ++throws; });
    // Stepping frame by frame stops right at the end of the first throw, when Properties gives the
    // face that was thrown.
    while (throws == 0) {
        Step();
    }
    const auto& face = *holder->Properties();
    StepSeconds(0.5f);  // the trails from the die
    ASSERT_EQ(static_cast<int>(spawned.size()), face.Count());
    for (Unit* unit : spawned) {
        EXPECT_EQ(unit->gameObject().name(), face.UnitPrefab());
        EXPECT_FLOAT_EQ(unit->Properties()->MaxHealth, face.Stats().Health * 2.0f);
        EXPECT_FLOAT_EQ(unit->Properties()->Damage, face.Stats().Damage * 1.5f);
        EXPECT_FLOAT_EQ(unit->Properties()->AttackSpeed, face.Stats().AttackSpeed);
    }
}

}  // namespace
}  // namespace board_test
