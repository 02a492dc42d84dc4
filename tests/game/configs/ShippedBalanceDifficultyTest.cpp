/*
 * Loads the shipped balance and checks that its difficulty rises sensibly. Enemy waves, dice and
 * units are reduced to one number, health times damage times attack speed, which is then compared
 * between neighbouring levels, between eras and against what the first die can produce. Era
 * boundaries come from a table of lengths kept here, so that table has to match the balance.
 * Nothing is simulated; the results are estimates from the data alone.
 */
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "game/Configs/BalanceLoader.h"

// Rough strength checks of the shipped balance, the ones a designer would look at before playing it:
// a unit's worth is its health times its damage per second, summed over a side's units.
namespace {

using Velto::Runeclash::Data::BalanceLoader;
using Velto::Runeclash::Data::GameBalance;
using Velto::Runeclash::Data::LevelBalanceData;
using Velto::Runeclash::Data::UnitStats;

// Levels per era. The running sum gives starts at 0, 8, 16 and 24 and a last level of 35; a
// changed era length in the balance must be repeated here.
constexpr int kEraLengths[] = {8, 8, 8, 12};
// Seconds added ahead of every wave, on top of the wave's own delay.
constexpr float kSafeTimeBeforeWave = 0.5f;

// Health 10, damage 2 and 1.5 attacks per second give 10 * 2 * 1.5 = 30. A unit with zero in one
// of the three is worth nothing.
float Worth(const UnitStats& stats) {
    return stats.Health * stats.Damage * stats.AttackSpeed;
}

float EnemyWorth(const GameBalance& balance, const LevelBalanceData& level) {
    float worth = 0.0f;
    for (const auto& wave : level.EnemiesWaves) {
        for (const auto& entry : wave.Propirties) {
            // Enemies are valued by the first entry of their stats. The template is used
            // unchecked, so each prefab named in a wave must have one, with a configuration and at
            // least one stats entry.
            worth += static_cast<float>(entry.Count) *
                     Worth(balance.FindUnitTemplate(entry.UnitPrefab)->Config->Stats[0]);
        }
    }
    return worth;
}

float LevelDuration(const LevelBalanceData& level) {
    float seconds = 0.0f;
    for (const auto& wave : level.EnemiesWaves) {
        // Only start delays are summed, not fighting time: waves with delays of 3 and 5 seconds
        // give 3.5 + 5.5 = 9.
        seconds += kSafeTimeBeforeWave + wave.DelayStart;
    }
    return seconds;
}

class ShippedBalanceDifficultyTest : public ::testing::Test {
protected:
    void SetUp() override {
        _balance = BalanceLoader::LoadFromAssets(std::filesystem::path(RUNECLASH_SOURCE_DIR) / "assets");
    }

    // Entries run parallel to kEraLengths, so one era index serves both.
    std::vector<int> EraStarts() const {
        std::vector<int> starts;
        int level = 0;
        for (const int length : kEraLengths) {
            starts.push_back(level);
            level += length;
        }
        return starts;
    }

    std::shared_ptr<GameBalance> _balance;
};

TEST_F(ShippedBalanceDifficultyTest, FirstLevelIsWonByTheFirstDieAtLevelOne) {
    const auto& firstDie = _balance->DiceIds.front();
    ASSERT_EQ(firstDie.AvailableAfterLevel, 0);
    const auto& die = *firstDie.DiceConfigs.front();

    // The worth the die brings over the level's waves, throwing every cooldown.
    float perThrow = 0.0f;
    // Sums the worth of each face at die level 1, where a face brings its spawn count times its
    // unit's worth. Dividing by the number of sides then gives the average throw, with every face
    // equally likely.
    for (int face = 0; face < die.SideCount; ++face) {
        const auto* unit = die.GetUnitBySide(1, face);
        perThrow +=
            static_cast<float>(die.GetSpawnCount(1, face)) * Worth(die.GetUnitStatsByLvl(unit->Id, 1));
    }
    perThrow /= static_cast<float>(die.SideCount);
    const LevelBalanceData& level = _balance->Levels.front();
    // Left as a fraction: 30 seconds with a cooldown of 4 count as 7.5 throws.
    const float throws = LevelDuration(level) / die.GetDiceStatsByLvl(1).Cooldown;

    // A rough bound: the battle itself is played in HeadlessBattleTest.
    EXPECT_GT(perThrow * throws, 2.0f * EnemyWorth(*_balance, level));
    // Few weak enemies to start with.
    for (const auto& wave : level.EnemiesWaves) {
        int count = 0;
        for (const auto& entry : wave.Propirties) {
            count += entry.Count;
        }
        EXPECT_LE(count, 5);
    }
    // The enemy tower falls to a handful of first units within a minute.
    const UnitStats first = die.GetUnitStatsByLvl(1, 1);
    // Five first units attack together. With damage 4 at one attack per second they deal 20 per
    // second, so a tower passes with less than 1200 health.
    EXPECT_LT(static_cast<float>(_balance->Environment->GetConfigByGameLevel(0).Health) /
                  (5.0f * first.Damage * first.AttackSpeed),
              60.0f);
}

TEST_F(ShippedBalanceDifficultyTest, LevelsGetHarderWithinEachEra) {
    const std::vector<int> starts = EraStarts();
    for (std::size_t era = 0; era < starts.size(); ++era) {
        // Starts at the second level of the era, so the step from one era's last level to the next
        // one's first is left out and may go down. Enemy worth may also stay level within an era,
        // but tower health must strictly rise.
        for (int level = starts[era] + 1; level < starts[era] + kEraLengths[era]; ++level) {
            SCOPED_TRACE(level);
            EXPECT_GE(EnemyWorth(*_balance, _balance->Levels[static_cast<std::size_t>(level)]),
                      EnemyWorth(*_balance, _balance->Levels[static_cast<std::size_t>(level - 1)]));
            EXPECT_GT(_balance->Environment->GetConfigByGameLevel(level).Health,
                      _balance->Environment->GetConfigByGameLevel(level - 1).Health);
        }
    }
}

TEST_F(ShippedBalanceDifficultyTest, EachEraIsHarderThanTheOneBefore) {
    const std::vector<int> starts = EraStarts();
    for (std::size_t era = 1; era < starts.size(); ++era) {
        SCOPED_TRACE(era);
        const int first = starts[era];
        const int previousFirst = starts[era - 1];
        // Eras are compared first with first and last with last. For era 1 that is level 8 against
        // 0 and level 15 against 7.
        const int last = first + kEraLengths[era] - 1;
        const int previousLast = first - 1;
        EXPECT_GT(EnemyWorth(*_balance, _balance->Levels[static_cast<std::size_t>(first)]),
                  EnemyWorth(*_balance, _balance->Levels[static_cast<std::size_t>(previousFirst)]));
        EXPECT_GT(EnemyWorth(*_balance, _balance->Levels[static_cast<std::size_t>(last)]),
                  EnemyWorth(*_balance, _balance->Levels[static_cast<std::size_t>(previousLast)]));
        EXPECT_GT(_balance->Environment->GetConfigByGameLevel(first).Health,
                  _balance->Environment->GetConfigByGameLevel(previousFirst).Health);
        // The dice grow with the enemies: a die's first unit in this era beats its last era's first unit.
        for (const auto& die : _balance->DiceIds) {
            // Assumes four eras and one configuration for each from the die's first era on. Three
            // configurations give first era 1: in era 1 the index is 0 with nothing earlier to
            // compare, in era 2 it is 1 and is set against 0. The largest index is the size minus
            // one, so access stays in range.
            const int firstEra = 4 - static_cast<int>(die.DiceConfigs.size());
            const int index = static_cast<int>(era) - firstEra;
            if (index <= 0) {
                continue;
            }
            EXPECT_GT(Worth(die.DiceConfigs[static_cast<std::size_t>(index)]->GetUnitStatsByLvl(1, 1)),
                      Worth(die.DiceConfigs[static_cast<std::size_t>(index - 1)]->GetUnitStatsByLvl(1, 1)));
        }
    }
}

TEST_F(ShippedBalanceDifficultyTest, PlayerTowerGrowsWithTheLevel) {
    // Begins at 1 because each level is compared with the one before. Equal health is accepted;
    // only a drop fails.
    for (int level = 1; level < static_cast<int>(_balance->PlayerTower->Levels.size()); ++level) {
        SCOPED_TRACE(level);
        EXPECT_GE(_balance->PlayerTower->GetConfigByGameLavel(level).Health,
                  _balance->PlayerTower->GetConfigByGameLavel(level - 1).Health);
    }
}

}  // namespace
