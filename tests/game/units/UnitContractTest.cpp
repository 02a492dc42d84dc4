/*
 * Checks the health rules of units and towers and the damage handler in front of them, mostly on
 * bare objects with no battle running. UnitProperties holds the maximum health and is shared by
 * pointer, so a health object sees later changes to it. HealthProbe listens to the three health
 * events, which lets a test tell what was raised from what merely changed. The handler tests need
 * a live world, because the handler takes the transform of a game object.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Tower/TowerHealth.h"
#include "game/Unit/Component/UnitDamageHandler.h"
#include "game/Unit/Component/UnitHealth.h"
#include "game/Unit/UnitProperties.h"
#include "support/WorldFixture.h"
#include "tests/game/units/BattleFixture.h"

namespace units_test {
namespace {

TEST(UnitPropertiesTest, ExactlySevenStatisticsAreCopiedAndArmourAndCriticalsAreNot) {
    // The arguments are, in order, move speed, attack speed, maximum health, damage, attack
    // distance, reward and offset. All seven differ, so two swapped fields would fail.
    UnitStats stats = Stats(3.0f, 1.5f, 120.0f, 15.0f, 2.5f, 4, 0.7f);
    stats.Armor = 50.0f;
    stats.CritChance = 100.0f;
    stats.Crit = 10.0f;
    UnitProperties properties("Knight", stats);
    EXPECT_EQ(properties.Name, "Knight");
    EXPECT_EQ(properties.MoveSpeed, 3.0f);
    EXPECT_EQ(properties.AttackSpeed, 1.5f);
    EXPECT_EQ(properties.MaxHealth, 120.0f);
    EXPECT_EQ(properties.Damage, 15.0f);
    EXPECT_EQ(properties.EnemyUnitAttackDistance, 2.5f);
    EXPECT_EQ(properties.Reward, 4);
    EXPECT_EQ(properties.OffsetDistance, 0.7f);

    // Update overwrites the same object: maximum health goes from 120 to 3 and the offset from 0.7
    // to 7.
    properties.Update(Stats(1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6, 7.0f));
    EXPECT_EQ(properties.MaxHealth, 3.0f);
    EXPECT_EQ(properties.OffsetDistance, 7.0f);
}

// Records each event of one health. The handlers capture this, so a probe must not be copied or
// moved, and the health must raise nothing once the probe is gone.
struct HealthProbe {
    explicit HealthProbe(IHealth& health) {
        health.OnChangeHealth().Add([this](float damage) { changes.push_back(damage); });
        health.OnIncreaseHealth().Add([this](float after, float heal) { heals.push_back({after, heal}); });
        health.Died().Add([this] { ++deaths; });
    }
    std::vector<float> changes;
    std::vector<std::pair<float, float>> heals;
    int deaths = 0;
};

TEST(UnitHealthTest, ALethalHitRaisesOnlyDiedAndLaterHitsAreIgnored) {
    auto properties = std::make_shared<UnitProperties>("Unit", Stats(1, 1, 100, 1, 1));
    UnitHealth health(properties);
    HealthProbe probe(health);
    health.Reduce(30.0f);
    // 70 - 80 gives -10. This hit raises Died in place of a change event, so 30 stays the only
    // recorded change.
    health.Reduce(80.0f);
    health.Reduce(5.0f);
    EXPECT_EQ(probe.changes, std::vector<float>{30.0f});
    EXPECT_EQ(probe.deaths, 1);
    EXPECT_TRUE(health.IsDie());
    EXPECT_EQ(health.CurrentHealth(), -10.0f);  // health may end below zero
}

TEST(UnitHealthTest, AHealAtFullHealthRaisesNothingAndAnOverfillStopsAtTheMaximum) {
    auto properties = std::make_shared<UnitProperties>("Unit", Stats(1, 1, 100, 1, 1));
    UnitHealth health(properties);
    HealthProbe probe(health);
    health.Increase(10.0f);
    EXPECT_TRUE(probe.heals.empty());
    health.Reduce(15.0f);
    // 85 + 40 would be 125 and stops at 100. The event carries the health afterwards and the full
    // 40, not the 15 really gained.
    health.Increase(40.0f);
    ASSERT_EQ(probe.heals.size(), 1u);
    EXPECT_EQ(probe.heals[0], std::make_pair(100.0f, 40.0f));  // the amount asked for
}

TEST(UnitHealthTest, RestartRevivesAtTheCurrentMaximum) {
    auto properties = std::make_shared<UnitProperties>("Unit", Stats(1, 1, 100, 1, 1));
    UnitHealth health(properties);
    health.Reduce(200.0f);
    // Changed through the shared pointer after the health was built; Restart must read it afresh
    // to end at 250 rather than 100.
    properties->MaxHealth = 250.0f;
    health.Restart();
    EXPECT_FALSE(health.IsDie());
    EXPECT_EQ(health.CurrentHealth(), 250.0f);
    EXPECT_EQ(health.InitialHealth(), 250.0f);
}

TEST(TowerHealthTest, AHealOfAFullTowerStillReports) {
    auto properties = std::make_shared<UnitProperties>("Tower");
    properties->MaxHealth = 500.0f;
    TowerHealth health(properties);
    HealthProbe probe(health);
    // Unlike a unit's health, a full tower raises the heal event, with its health unchanged at
    // 500.
    health.Increase(25.0f);
    ASSERT_EQ(probe.heals.size(), 1u);
    EXPECT_EQ(probe.heals[0], std::make_pair(500.0f, 25.0f));
}

struct PercentCase {
    float initial;
    float current;
    float expected;
};

class PercentageTest : public testing_support::WorldFixture,
                       public ::testing::WithParamInterface<PercentCase> {};

// A health of another kind than a unit's own (the intake reads a unit's own health directly).
class PlainHealth final : public IHealth {
public:
    PlainHealth(float initial, float current) : _initial(initial), _current(current) {}
    bool IsDie() const override { return _current <= 0.0f; }
    float CurrentHealth() const override { return _current; }
    float InitialHealth() const override { return _initial; }
    engine::Event<float>& OnChangeHealth() override { return _changed; }
    engine::Event<float, float>& OnIncreaseHealth() override { return _increased; }
    engine::Event<>& Died() override { return _died; }
    void Restart() override { _current = _initial; }
    void Reduce(float damage) override { _current -= damage; }
    void Increase(float heal) override { _current += heal; }

private:
    float _initial;
    float _current;
    engine::Event<float> _changed;
    engine::Event<float, float> _increased;
    engine::Event<> _died;
};

TEST_P(PercentageTest, HealthPercentageIsClampedAndZeroWithoutInitialHealth) {
    auto properties = std::make_shared<UnitProperties>("Unit", Stats(1, 1, GetParam().initial, 1, 1));
    auto health = std::make_shared<UnitHealth>(properties);
    // Reaches the wanted value by damage: 100 - 25 is a hit of 75, and 100 - (-20) a hit of 120
    // that ends at -20.
    health->Reduce(GetParam().initial - GetParam().current);
    engine::GameObject& object = engine::GameObject::Create("Unit");
    UnitDamageHandler handler(properties, object.transform(), health);
    EXPECT_EQ(handler.HealthPercentage(), GetParam().expected);
    UnitDamageHandler plain(properties, object.transform(),
                            std::make_shared<PlainHealth>(GetParam().initial, GetParam().current));
    EXPECT_EQ(plain.HealthPercentage(), GetParam().expected);
}

// 25 / 100 gives 0.25, -20 / 100 is raised to 0, and an initial health of 0 must give 0 where a
// bare division would give NaN.
INSTANTIATE_TEST_SUITE_P(Cases, PercentageTest,
                         ::testing::Values(PercentCase{100.0f, 25.0f, 0.25f},
                                           PercentCase{100.0f, -20.0f, 0.0f}, PercentCase{0.0f, 0.0f, 0.0f}));

TEST(UnitDamageHandlerTest, ADeadHolderTakesNoMoreDamage) {
    engine::World world;
    auto properties = std::make_shared<UnitProperties>("Unit", Stats(1, 1, 10, 1, 1));
    auto health = std::make_shared<UnitHealth>(properties);
    engine::GameObject& object = engine::GameObject::Create("Unit");
    UnitDamageHandler handler(properties, object.transform(), health);
    handler.TakeDamage(15.0f);
    // The first hit already left 10 - 15 = -5; if this one counted, the health would be -20.
    handler.TakeDamage(15.0f);
    EXPECT_EQ(health->CurrentHealth(), -5.0f);
}

}  // namespace
}  // namespace units_test
