/*
 * Pins down the arithmetic and bookkeeping of round rewards with exact numbers. The calculator
 * turns a config row, a result, a wave count and a modifier into an amount, and the chest
 * calculator turns waves into an index. RewardManager feeds both from the wave progress and the
 * selected currencies, keeps the results and grants them to the resources. The fixture replaces
 * waves and resources with simple fakes, and its default rows have add-ons of one possible value.
 * A test selects currencies and sets any modifier before calling Prepare, and calls Apply only
 * after that.
 */
#include <climits>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/di/ArgumentNullException.h"
#include "game/Configs/RoundRewardConfig.h"
#include "game/RoundReward/IWaveProgress.h"
#include "game/RoundReward/RewardCalculator.h"
#include "game/RoundReward/RewardChestCalculator.h"
#include "game/RoundReward/RewardManager.h"
#include "game/RoundReward/SelectedCurrencyController.h"
#include "game/Skills/Currency/IResourceController.h"

namespace {

using Velto::Velto_Runeclash::RoundReward::CurrencyRewardData;
using Velto::Velto_Runeclash::RoundReward::IWaveProgress;
using Velto::Velto_Runeclash::RoundReward::Reward;
using Velto::Velto_Runeclash::RoundReward::RewardCalculator;
using Velto::Velto_Runeclash::RoundReward::RewardChestCalculator;
using Velto::Velto_Runeclash::RoundReward::RewardManager;
using Velto::Velto_Runeclash::RoundReward::RoundRewardConfig;
using Velto::Velto_Runeclash::RoundReward::SelectedCurrencyController;
using Velto::Velto_Runeclash::Skills::TypeResource;

// A stand-still source of wave numbers: tests write the fields directly. The spawned count
// includes the wave being fought, so a loss during the first wave means 1, not 0.
class Waves : public IWaveProgress {
public:
    int WavesCount() const override { return all; }
    int CounterWaves() const override { return spawned; }
    int all = 10;
    int spawned = 0;
};

class RecordingResources : public Velto::Velto_Runeclash::Skills::IResourceController {
public:
    // Indexing the map creates a missing entry with 0, so asking for a currency never granted is
    // valid.
    int Get(TypeResource type) override { return static_cast<int>(amounts[type]); }
    bool Have(TypeResource type, int value) override { return amounts[type] >= value; }
    void Add(TypeResource type, int value) override {
        amounts[type] += value;
        // The log keeps order and the size of each grant, which the totals alone would hide.
        changes.emplace_back(type, value);
    }
    std::vector<int> GetLastAddedValue(TypeResource, int) override { return {}; }
    void ResetAllLastEddedValue() override {}

    // Wider than int, so adding up large grants cannot overflow in the fake itself.
    std::map<TypeResource, long long> amounts;
    std::vector<std::pair<TypeResource, int>> changes;
};

CurrencyRewardData Row(TypeResource type, int win, int lose, glm::ivec2 range, float perWave) {
    CurrencyRewardData row;
    row.TypeResource = type;
    row.MinWinReward = win;
    row.MinLoseReward = lose;
    // The lower end of the range is included and the upper one is not: {5, 6} always adds 5, {3,
    // 7} adds 3 to 6, and {0, 0} adds 0.
    row.RandomAdd = range;
    row.RewardKillWave = perWave;
    return row;
}

class RoundRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixed add-ons (a range of one value), so the amounts are exact.
        _config.SetCurrencyRewards({Row(TypeResource::Gold, 50, 15, {5, 6}, 5.0f),
                                    Row(TypeResource::Blue, 20, 6, {0, 0}, 2.5f),
                                    Row(TypeResource::Rubin, 10, 0, {2, 3}, 0.5f)});
    }

    // The manager works on the fixture's own objects, so it must not outlive the test, and what it
    // grants shows up in _resources.
    RewardManager MakeManager() {
        return RewardManager(&_calculator, &_chest, &_waves, &_resources, &_selected);
    }

    // Declared before the two calculators that take its address, so it is constructed earlier and
    // destroyed later than they are.
    RoundRewardConfig _config;
    RewardCalculator _calculator{&_config};
    RewardChestCalculator _chest{&_config};
    Waves _waves;
    RecordingResources _resources;
    SelectedCurrencyController _selected;
};

TEST_F(RoundRewardTest, AmountsRoundHalvesToEvenInSinglePrecision) {
    struct Case {
        float perWave;
        int waves;
        float modifier;
        int base;
        int expected;
    };
    // kill = perWave x waves rounded half to even; amount = (base + kill) x modifier rounded the same way.
    for (const Case c : {Case{2.5f, 5, 1.0f, 10, 22},    // 12.5 -> 12
                         Case{4.5f, 3, 1.0f, 10, 24},    // 13.5 -> 14
                         Case{2.5f, 1, 1.0f, 10, 12},    // 2.5 -> 2
                         Case{2.5f, 5, 1.25f, 13, 31},   // (13 + 12) x 1.25 = 31.25 -> 31
                         Case{1.0f, 3, 1.25f, 15, 22},   // 18 x 1.25 = 22.5 -> 22
                         Case{1.0f, 3, 1.5f, 9, 18},     // 12 x 1.5 = 18
                         Case{1.0f, 0, 1.5f, 9, 14}}) {  // 9 x 1.5 = 13.5 -> 14
        SCOPED_TRACE(c.expected);
        // Replaces the whole table with one row. Equal win and loss bases and an empty add-on
        // range leave rounding as the only thing that can change the result.
        _config.SetCurrencyRewards({Row(TypeResource::Green, c.base, c.base, {0, 0}, c.perWave)});
        EXPECT_EQ(_calculator.Calculate(TypeResource::Green, true, c.waves, c.modifier), c.expected);
    }
    // Negative halves go to the even neighbour too, not away from zero. A value beyond int is held
    // at INT_MAX, because converting such a float directly is undefined in C++.
    EXPECT_EQ(RewardCalculator::RoundHalfEven(-2.5f), -2);
    EXPECT_EQ(RewardCalculator::RoundHalfEven(-3.5f), -4);
    EXPECT_EQ(RewardCalculator::RoundHalfEven(1.0e12f), INT_MAX);
}

TEST_F(RoundRewardTest, AddOnRangeExcludesItsUpperEndAndIsDrawnEvenForAZeroBase) {
    // (0, 0) adds 0, (5, 6) always 5.
    _config.SetCurrencyRewards({Row(TypeResource::Gold, 10, 0, {0, 0}, 0.0f)});
    EXPECT_EQ(_calculator.Calculate(TypeResource::Gold, true, 4, 1.0f), 10);
    _config.SetValue(TypeResource::Gold, 10, 0, {5, 6}, 0.0f);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(_calculator.Calculate(TypeResource::Gold, true, 4, 1.0f), 15);
    }
    // A wide range stays inside [3, 7).
    _config.SetValue(TypeResource::Gold, 10, 0, {3, 7}, 0.0f);
    std::map<int, int> seen;
    for (int i = 0; i < 200; ++i) {
        ++seen[_calculator.Calculate(TypeResource::Gold, true, 0, 1.0f)];
    }
    // Both ends of the range are expected to turn up: 10 + 3 and 10 + 6. With four equally likely
    // values, 200 draws missing one of them is practically impossible, while a 17 would mean that
    // the upper end is included.
    EXPECT_EQ(seen.begin()->first, 13);
    EXPECT_EQ(seen.rbegin()->first, 16);

    // The add-on is drawn before the base is looked at: a zero-base loss still moves the generator.
    RewardCalculator a(&_config);
    RewardCalculator b(&_config);
    EXPECT_EQ(a.Calculate(TypeResource::Gold, false, 3, 1.0f), 0);
    b.GetRandom().Range(3, 7);
    EXPECT_EQ(a.Calculate(TypeResource::Gold, true, 0, 1.0f), b.Calculate(TypeResource::Gold, true, 0, 1.0f));
}

TEST_F(RoundRewardTest, ACurrencyWithoutARowFails) {
    // A currency missing from the table is an error, unlike one that has a row and comes out at 0.
    EXPECT_THROW(_calculator.Calculate(TypeResource::Yellow, true, 1, 1.0f), std::out_of_range);
}

TEST_F(RoundRewardTest, ChestIndexLimitsAreAThirdAndTwoThirdsRoundedUp) {
    struct Case {
        int kills;
        int all;
        int chest;
    };
    // For 10 waves a third is 3.33 and two thirds are 6.67, so the limits are 4 and 7. Beating all
    // waves gives 3 whatever the limits are: with a single wave both limits are 1, yet 1 of 1
    // yields 3.
    for (const Case c : {Case{0, 3, 0}, Case{1, 3, 1}, Case{2, 3, 3 - 1}, Case{3, 3, 3},    // limits 1, 2
                         Case{3, 10, 0}, Case{4, 10, 1}, Case{6, 10, 1}, Case{7, 10, 2},    // limits 4, 7
                         Case{10, 10, 3}, Case{6, 20, 0}, Case{7, 20, 1}, Case{13, 20, 1},  // limits 7, 14
                         Case{14, 20, 2}, Case{19, 20, 2}, Case{20, 20, 3}, Case{0, 1, 0}, Case{1, 1, 3}}) {
        SCOPED_TRACE(testing::Message() << c.kills << " of " << c.all);
        EXPECT_EQ(_chest.GetChestIndex(c.kills, c.all), c.chest);
    }
}

TEST_F(RoundRewardTest, ALossInTheFirstWaveCountsNoWaveForCurrenciesAndOneForTheChest) {
    _selected.Add(TypeResource::Gold);
    _selected.Add(TypeResource::Blue);
    _waves.all = 3;
    // The first wave has come but is not beaten. Currencies count the waves before it, 1 - 1 = 0,
    // while the chest counts it.
    _waves.spawned = 1;
    RewardManager manager = MakeManager();
    manager.Prepare(false);
    manager.PrepareChest(false);
    // Gold 15 + 5, no per-wave part; Blue 6 + 0.
    EXPECT_EQ(manager.GetRewards(), (std::vector<Reward>{{TypeResource::Gold, 20}, {TypeResource::Blue, 6}}));
    EXPECT_EQ(manager.GetChestIndex(), 1);  // 1 of 3 reaches the first limit
    EXPECT_TRUE(manager.Prepared());

    // A win counts every wave: Gold 50 + 5 + 15, Blue 20 + 7.5 -> 8, chest 3.
    manager.Prepare(true);
    manager.PrepareChest(true);
    EXPECT_EQ(manager.GetRewards(),
              (std::vector<Reward>{{TypeResource::Gold, 70}, {TypeResource::Blue, 28}}));
    EXPECT_EQ(manager.GetChestIndex(), 3);
}

TEST_F(RoundRewardTest, ZeroAmountsAreLeftOutAndMissingOnesFail) {
    _selected.Add(TypeResource::Rubin);  // no loss base
    _selected.Add(TypeResource::Gold);
    _waves.spawned = 0;  // lost before a wave came: no negative wave count takes from the base
    RewardManager manager = MakeManager();
    manager.Prepare(false);
    // With a wave count of -1, Gold would be 15 + 5 - 5 = 15 instead of 20. Rubin's add-on is
    // always 2, but a zero base pays nothing.
    EXPECT_EQ(manager.GetRewards(), (std::vector<Reward>{{TypeResource::Gold, 20}}));
    // A currency that came out at 0 has no entry, so reading it throws; callers should go through
    // GetRewards when they do not know what was earned.
    EXPECT_THROW(manager.GetReward(TypeResource::Rubin), std::out_of_range);
    EXPECT_EQ(manager.GetReward(TypeResource::Gold), 20);
}

TEST_F(RoundRewardTest, ApplyGrantsTheMapInOrderAndTheMultiplierSkillScalesIt) {
    _selected.Add(TypeResource::Blue);
    _selected.Add(TypeResource::Gold);
    _waves.all = 4;
    RewardManager manager = MakeManager();
    // Has to be set before Prepare, which works the modifier into the stored amounts.
    manager.SetModifier(1.5f);
    manager.Prepare(true);  // Blue (20 + 10) x 1.5 = 45; Gold (50 + 5 + 20) x 1.5 = 112.5 -> 112
    manager.Apply();
    // Blue comes first because it was selected first, although Gold leads in the config table.
    EXPECT_EQ(_resources.changes, (std::vector<std::pair<TypeResource, int>>{{TypeResource::Blue, 45},
                                                                             {TypeResource::Gold, 112}}));
    // A second fill adds a fresh computation on top.
    manager.FilledRewardMap(true);
    // FilledRewardMap adds to the stored amounts, 112 + 112, whereas Prepare replaces them.
    EXPECT_EQ(manager.GetReward(TypeResource::Gold), 224);
}

TEST_F(RoundRewardTest, DoubledLootGrantsTheFirstAmountsAgainAndShowsTheTotals) {
    _selected.Add(TypeResource::Gold);
    _selected.Add(TypeResource::Blue);
    _config.SetValue(TypeResource::Gold, 50, 15, {0, 100}, 5.0f);  // a real draw: a fresh one would differ
    _waves.all = 3;
    RewardManager manager = MakeManager();
    manager.Prepare(true);
    manager.Apply();
    // A copy taken before ApplyMultiplied, which raises the stored amounts to the multiplied
    // totals.
    const std::vector<Reward> first = manager.GetRewards();
    manager.ApplyMultiplied(2);
    // Two currencies, granted once by Apply and once more by ApplyMultiplied. As Apply has already
    // paid one share, a modifier of 2 adds one further share and a modifier of 3 adds two.
    ASSERT_EQ(_resources.changes.size(), 4u);
    for (const Reward& reward : first) {
        SCOPED_TRACE(static_cast<int>(reward.TypeResource));
        EXPECT_EQ(_resources.amounts[reward.TypeResource], 2LL * reward.Value);
        EXPECT_EQ(manager.GetReward(reward.TypeResource), 2 * reward.Value);
    }
    // Three times in all with a modifier of 3; a modifier below 1 is refused.
    RecordingResources before = _resources;
    manager.Prepare(true);
    manager.Apply();
    const std::vector<Reward> again = manager.GetRewards();
    manager.ApplyMultiplied(3);
    for (const Reward& reward : again) {
        EXPECT_EQ(_resources.amounts[reward.TypeResource] - before.amounts[reward.TypeResource],
                  3LL * reward.Value);
    }
    // A multiplier of 0 would mean taking back what Apply has already granted.
    EXPECT_THROW(manager.ApplyMultiplied(0), std::invalid_argument);
}

TEST_F(RoundRewardTest, SumsBeyondTheIntRangeStayAtItsTop) {
    // Slightly more than half of the int range, so one amount fits and two together do not.
    _config.SetCurrencyRewards({Row(TypeResource::Gold, INT_MAX / 2 + 10, 0, {0, 0}, 0.0f)});
    _selected.Add(TypeResource::Gold);
    RewardManager manager = MakeManager();
    manager.Prepare(true);
    manager.FilledRewardMap(true);
    manager.FilledRewardMap(true);
    // Three equal amounts were added. The sum passes the top at the second one, and the third must
    // neither wrap round to a negative number nor change it.
    EXPECT_EQ(manager.GetReward(TypeResource::Gold), INT_MAX);
    // Multiplying an amount that is already at the top has to be held there as well.
    manager.ApplyMultiplied(2);
    EXPECT_EQ(manager.GetReward(TypeResource::Gold), INT_MAX);
}

TEST_F(RoundRewardTest, ResetOnlyDropsPreparedRewards) {
    _selected.Add(TypeResource::Gold);
    RewardManager manager = MakeManager();
    manager.SetModifier(2.0f);
    // PrepareCurrency and PrepareChest fill in the results without marking the manager as
    // prepared; only then can ResetValues be seen to keep them.
    manager.PrepareCurrency(true);
    manager.PrepareChest(true);
    manager.ResetValues();  // not prepared: kept
    EXPECT_EQ(manager.GetRewards().size(), 1u);
    EXPECT_EQ(manager.GetChestIndex(), 3);
    EXPECT_FLOAT_EQ(manager.Modifier(), 2.0f);
    // Prepare does mark it, so the same ResetValues call now clears rewards, chest index, modifier
    // and the mark itself.
    manager.Prepare(true);
    manager.ResetValues();
    EXPECT_TRUE(manager.GetRewards().empty());
    EXPECT_EQ(manager.GetChestIndex(), 0);
    EXPECT_FLOAT_EQ(manager.Modifier(), 1.0f);
    EXPECT_FALSE(manager.Prepared());
}

TEST_F(RoundRewardTest, SetValueOverwritesEveryRowOfTheCurrency) {
    _config.SetCurrencyRewards({Row(TypeResource::Gold, 1, 1, {0, 0}, 0.0f),
                                Row(TypeResource::Blue, 2, 2, {0, 0}, 0.0f),
                                Row(TypeResource::Gold, 3, 3, {0, 0}, 0.0f)});
    // Gold has rows 0 and 2, with Blue between them. The checks read one value from each Gold row
    // to show that the search does not stop at the first match, and one from Blue to show that it
    // is left alone.
    _config.SetValue(TypeResource::Gold, 7, 8, {1, 4}, 0.5f);
    EXPECT_EQ(_config.CurrencyRewards()[0].MinWinReward, 7);
    EXPECT_EQ(_config.CurrencyRewards()[2].MinLoseReward, 8);
    EXPECT_EQ(_config.CurrencyRewards()[1].MinWinReward, 2);
    EXPECT_EQ(_config.GetRandomAdd(TypeResource::Gold), glm::ivec2(1, 4));
    EXPECT_FLOAT_EQ(_config.GetWaveKillReward(TypeResource::Gold), 0.5f);
}

TEST_F(RoundRewardTest, ConstructorsNameTheFirstMissingCollaborator) {
    // Gives "(none)" when the constructor throws nothing, so a missing check shows up as a plain
    // text mismatch.
    const auto name = [](auto&& make) {
        try {
            make();
        } catch (const engine::di::ArgumentNullException& error) {
            return error.ParamName();
        }
        return std::string("(none)");
    };
    EXPECT_EQ(name([] { RewardCalculator(nullptr); }), "roundRewardConfig");
    EXPECT_EQ(name([] { RewardChestCalculator(nullptr); }), "roundRewardConfig");
    // From here each case fills in one more argument from the left and leaves the rest null, so
    // the expected name moves on by one parameter. This fixes the order of the checks as well as
    // their presence.
    EXPECT_EQ(name([] { RewardManager(nullptr, nullptr, nullptr, nullptr, nullptr); }), "rewardCalculator");
    EXPECT_EQ(name([&] { RewardManager(&_calculator, nullptr, nullptr, nullptr, nullptr); }),
              "rewardChestCalculator");
    // The wave progress is reported under the name "enemyAI", so a rename of that parameter has to
    // be matched here.
    EXPECT_EQ(name([&] { RewardManager(&_calculator, &_chest, nullptr, nullptr, nullptr); }), "enemyAI");
    EXPECT_EQ(name([&] { RewardManager(&_calculator, &_chest, &_waves, nullptr, nullptr); }),
              "resourceController");
    EXPECT_EQ(name([&] { RewardManager(&_calculator, &_chest, &_waves, &_resources, nullptr); }),
              "selectedCurrencyController");
}

}  // namespace
