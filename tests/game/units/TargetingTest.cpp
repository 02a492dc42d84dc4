/*
 * Pins down how a TargetDetector picks enemies and when a melee attack counts as in reach. Most
 * tests place statues at chosen points, make a probe against one tower and compare its answer with
 * the exact units expected. GetTarget scores ready units by distance plus a fifth per point of
 * Workload, takes the lowest and raises the winner's Workload, so repeated calls can give
 * different answers. The area and direction queries are checked for range, order and empty
 * results, and the reach tests call CheckDistance on a MeleeClassic directly.
 */
#include <gtest/gtest.h>

#include "game/Unit/Behavior/MeleeClassic.h"
#include "game/Unit/Component/UnitDamageHandler.h"
#include "game/Unit/UnitProperties.h"
#include "tests/game/units/BattleFixture.h"

namespace units_test {
namespace {

class TargetingTest : public BattleFixture {
protected:
    // Red statues at the given points, ready (past their appearance).
    std::vector<Unit*> ReadyStatues(const std::vector<glm::vec3>& points) {
        std::vector<Unit*> made;
        for (const glm::vec3& point : points) {
            made.push_back(&SpawnAt(*red, "Statue", point));
        }
        // Units still appearing are passed over by GetTarget. A statue is not yet ready after 0.3
        // seconds but is after 0.6, so this wait must not be shortened much.
        StepSeconds(0.6f);
        return made;
    }
};

TEST_F(TargetingTest, OfTwoEnemiesAtTheSameScoreTheOneCreatedFirstIsChosen) {
    const std::vector<Unit*> statues = ReadyStatues({{3.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}});
    TargetDetector& probe = Probe(glm::vec3(0.0f), red);
    // Both score 3.0 and the tie goes to the first in the list. The call itself adds 1 to that
    // unit's Workload, which makes its score 3.2 against 3.0 for the next call.
    EXPECT_EQ(probe.GetTarget(), statues[0]);
    EXPECT_EQ(statues[0]->Workload(), 1);
    // Its workload now makes the other one the better choice.
    EXPECT_EQ(probe.GetTarget(), statues[1]);
}

TEST_F(TargetingTest, AttackersMakeAnEnemyLookFartherByAFifthEach) {
    const std::vector<Unit*> statues = ReadyStatues({{1.0f, 0.0f, 0.0f}, {-1.9f, 0.0f, 0.0f}});
    // 1.0 + 5 * 0.2 = 2.0, so the statue that is nearer in distance loses.
    statues[0]->SetWorkload(5);  // score 2.0 against 1.9
    TargetDetector& probe = Probe(glm::vec3(0.0f), red);
    EXPECT_EQ(probe.GetTarget(), statues[1]);
    // Only the chosen unit gains Workload; the loser keeps its 5.
    EXPECT_EQ(statues[0]->Workload(), 5);
    EXPECT_EQ(statues[1]->Workload(), 1);
}

TEST_F(TargetingTest, WithoutAReadyEnemyUnitTheTargetIsTheTowerAndNoWorkloadChanges) {
    Unit& appearing = SpawnAt(*red, "Statue", glm::vec3(2.0f, 0.0f, 0.0f));
    StepSeconds(0.3f);
    ASSERT_FALSE(appearing.IsReady());
    TargetDetector& probe = Probe(glm::vec3(0.0f), red);
    EXPECT_EQ(probe.GetTarget(), red);
    // Falling back to the tower must not count as an attacker on it, unlike the choice of a unit.
    EXPECT_EQ(red->Workload(), 0);
    EXPECT_EQ(appearing.Workload(), 0);

    StepSeconds(0.3f);
    EXPECT_TRUE(appearing.IsReady());
    EXPECT_EQ(probe.GetTarget(), &appearing);
}

TEST_F(TargetingTest, AnEnemyScoringAThousandOrMoreIsNeverChosen) {
    const std::vector<Unit*> statues = ReadyStatues({{0.0f, 0.0f, 0.0f}});
    // With no Workload the score equals the distance: 1000 is already too much and gives the
    // tower, while 999 still gives the statue.
    TargetDetector& exactly = Probe(glm::vec3(1000.0f, 0.0f, 0.0f), red);
    EXPECT_EQ(exactly.GetTarget(), red);
    TargetDetector& nearer = Probe(glm::vec3(999.0f, 0.0f, 0.0f), red);
    EXPECT_EQ(nearer.GetTarget(), statues[0]);
}

TEST_F(TargetingTest, WithoutAnEnemyTowerEveryQueryGivesNone) {
    TargetDetector& probe = Probe(glm::vec3(0.0f), nullptr);
    EXPECT_EQ(probe.GetTarget(), nullptr);
    EXPECT_FALSE(probe.FindNearest(glm::vec3(0.0f), 10.0f, 3, true).has_value());
    EXPECT_FALSE(probe.FindDistance(glm::vec3(0.0f), 10.0f, true).has_value());
}

TEST_F(TargetingTest, FindNearestGivesTheUnitsNearestFirstThenTheTowerWhenItsCentreIsInside) {
    // Appearing units count for the area queries.
    Unit& far = SpawnAt(*red, "Statue", glm::vec3(0.0f, 0.0f, 14.0f));
    Unit& near = SpawnAt(*red, "Statue", glm::vec3(0.0f, 0.0f, 17.0f));
    SpawnAt(*red, "Statue", glm::vec3(30.0f, 0.0f, 0.0f));  // out of range
    TargetDetector& probe = Probe(glm::vec3(0.0f), red);
    // From z = 19 the statues are 2 and 5 away and the tower, at z = 20, is 1 away. The tower
    // still comes after the units, although it is the closest.
    const glm::vec3 source(0.0f, 0.0f, 19.0f);

    const auto withTower = probe.FindNearest(source, 5.5f, 3, true);
    ASSERT_TRUE(withTower.has_value());
    EXPECT_EQ(*withTower, (std::vector<ITargetable*>{&near, &far, red}));

    // Two units already fill the limit of 2, so the tower gets no place even though it is in range
    // and was asked for.
    const auto full = probe.FindNearest(source, 5.5f, 2, true);
    EXPECT_EQ(*full, (std::vector<ITargetable*>{&near, &far}));
    // The tower's own position must be strictly within the radius.
    const auto edge = probe.FindNearest(glm::vec3(0.0f, 0.0f, 15.0f), 5.0f, 3, true);
    // The tower is exactly 5 away and is left out. The statues swap order here, being 1 and 2 away
    // from z = 15.
    EXPECT_EQ(*edge, (std::vector<ITargetable*>{&far, &near}));
}

TEST_F(TargetingTest, FindDistanceGivesEveryUnitWithinTheRadiusInListOrder) {
    Unit& first = SpawnAt(*red, "Statue", glm::vec3(4.0f, 0.0f, 0.0f));  // exactly on the radius
    Unit& second = SpawnAt(*red, "Statue", glm::vec3(1.0f, 0.0f, 0.0f));
    SpawnAt(*red, "Statue", glm::vec3(4.01f, 0.0f, 0.0f));
    TargetDetector& probe = Probe(glm::vec3(0.0f), red);
    // The radius is inclusive for units: 4.0 is found and 4.01 is not. The farther unit comes
    // first because the result is not sorted by distance.
    const auto found = probe.FindDistance(glm::vec3(0.0f), 4.0f, true);
    EXPECT_EQ(*found, (std::vector<ITargetable*>{&first, &second}));
}

TEST_F(TargetingTest, FindByDirectionSkipsTheSourceAndTakesTheFirstInListOrderWithinTheCone) {
    Unit& source = SpawnAt(*blue, "Statue", glm::vec3(0.0f, 0.0f, 0.0f));
    Unit& behind = SpawnAt(*red, "Statue", glm::vec3(0.0f, 0.0f, -5.0f));
    Unit& farAhead = SpawnAt(*red, "Statue", glm::vec3(0.5f, 0.0f, 12.0f));
    Unit& nearAhead = SpawnAt(*red, "Statue", glm::vec3(0.0f, 0.0f, 3.0f));
    (void)behind;
    TargetDetector& probe = Probe(glm::vec3(0.0f), red);
    // The direction has length 2, so callers need not normalise it. The unit at (0.5, 0, 12) is
    // about 2.4 degrees off the axis and wins over the nearer one straight ahead, because it was
    // spawned earlier.
    EXPECT_EQ(probe.FindByDirection(&source, glm::vec3(0.0f, 0.0f, 2.0f)), &farAhead);
    (void)nearAhead;
    // Seen along +x, the nearest candidate in angle is almost 88 degrees off, which is outside the
    // cone.
    EXPECT_EQ(probe.FindByDirection(&source, glm::vec3(1.0f, 0.0f, 0.0f)), nullptr);
    EXPECT_EQ(probe.FindByDirection(red, glm::vec3(0.0f, 0.0f, 1.0f)), nullptr);  // not a unit

    // A source that is itself in the list is never its own answer.
    TargetDetector& own = Probe(glm::vec3(0.0f), blue);
    EXPECT_EQ(own.FindByDirection(&source, glm::vec3(0.0f, 0.0f, 1.0f)), nullptr);
}

struct ReachCase {
    float distance;
    bool inReach;
};

class ReachTest : public BattleFixture, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachTest, ATargetIsInReachOnlyStrictlyBelowAttackDistancePlusItsRadius) {
    // Reach 1.5, target radius 0.5: 2.0 in all.
    Unit& attacker = SpawnAt(*blue, "Fighter", glm::vec3(0.0f));
    Unit& target = SpawnAt(*red, "Statue", glm::vec3(0.0f, 0.0f, GetParam().distance));
    auto properties = std::make_shared<UnitProperties>("Fighter", units.DefaultStats("Fighter"));
    UnitSystem::MeleeClassic blow(attacker.transform(), "", {}, nullptr, properties);
    blow.SetTarget(&target);
    EXPECT_EQ(blow.CheckDistance(), GetParam().inReach);
}

INSTANTIATE_TEST_SUITE_P(Distances, ReachTest,
                         ::testing::Values(ReachCase{2.0f, false}, ReachCase{1.999f, true},
                                           ReachCase{2.001f, false}, ReachCase{0.0f, true}));

TEST_F(TargetingTest, ReachToATowerIsTheDistanceToTheLineAcrossIt) {
    // The Red tower aims at z = 20 (its aim point lies 1 up); radius 5 plus reach 1.5.
    auto properties = std::make_shared<UnitProperties>("Fighter", units.DefaultStats("Fighter"));
    engine::GameObject& object = engine::GameObject::Create("Attacker");
    UnitSystem::MeleeClassic blow(object.transform(), "", {}, nullptr, properties);
    blow.SetTarget(red);
    // The limit is 5 + 1.5 = 6.5 along z, so a gap of 6.4 is in reach and 6.6 is not. Even x = -40
    // changes nothing, because sideways offset does not count. The attacker stands at y = 1, level
    // with the aim point, to keep height out of the result.
    for (float x : {0.0f, 2.5f, -40.0f}) {
        object.transform().SetPosition(glm::vec3(x, 1.0f, 20.0f - 6.4f));
        EXPECT_TRUE(blow.CheckDistance()) << x;
        object.transform().SetPosition(glm::vec3(x, 1.0f, 20.0f - 6.6f));
        EXPECT_FALSE(blow.CheckDistance()) << x;
    }
}

}  // namespace
}  // namespace units_test
