#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "tests/game/units/BattleFixture.h"

namespace units_test {
namespace {

struct BattleCase {
    std::uint64_t seed;
    int perSide;
    bool lattice;  // units on a 1-spaced grid, so that many distances tie exactly
};

// Random battles: every target search the units make, and random area queries each frame, run through the
// index and through the plain scan (the fixture makes any difference an error that stops the battle).
class SpatialIndexTest : public BattleFixture, public ::testing::WithParamInterface<BattleCase> {
protected:
    glm::vec3 RandomPoint(engine::Random& random, bool lattice) {
        if (lattice) {
            return {static_cast<float>(random.Range(-12, 13)), 0.0f,
                    static_cast<float>(random.Range(-10, 11))};
        }
        return {random.Range(-15.0f, 15.0f), 0.0f, random.Range(-12.0f, 12.0f)};
    }
};

TEST_P(SpatialIndexTest, SearchesAndAreaQueriesMatchThePlainScansThroughoutARandomBattle) {
    const BattleCase c = GetParam();
    engine::Random random(c.seed);
    const char* kinds[] = {"Fighter", "Archer", "Statue"};
    for (int i = 0; i < c.perSide; ++i) {
        SpawnAt(*blue, kinds[random.Range(0, 3)], RandomPoint(random, c.lattice));
        SpawnAt(*red, kinds[random.Range(0, 3)], RandomPoint(random, c.lattice));
    }
    TargetDetector& toRed = Probe(glm::vec3(0.0f), red);
    TargetDetector& toBlue = Probe(glm::vec3(0.0f), blue);
    int queries = 0;
    for (int frame = 0; frame < 360; ++frame) {
        Step();
        for (TargetDetector* probe : {&toRed, &toBlue}) {
            const glm::vec3 source = RandomPoint(random, c.lattice);
            const float radius =
                c.lattice ? static_cast<float>(random.Range(0, 8)) : random.Range(0.0f, 10.0f);
            ASSERT_NO_THROW(probe->FindNearest(source, radius, random.Range(0, 6), random.Range(0, 2) == 1));
            ASSERT_NO_THROW(probe->FindDistance(source, radius, true));
            // Workloads of every kind, below zero too, move the scores.
            const auto& list = probe->EnemyTower()->Units();
            if (!list.empty()) {
                Unit* unit = list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
                unit->SetWorkload(unit->Workload() + random.Range(-2, 3));
            }
            EXPECT_EQ(probe->ChooseUnit(), probe->ChooseUnitByScan());
            queries += 3;
        }
    }
    EXPECT_GT(queries, 0);
    // The battle went on: units fought and died.
    EXPECT_LT(blue->Units().size() + red->Units().size(), static_cast<std::size_t>(2 * c.perSide));
}

INSTANTIATE_TEST_SUITE_P(Battles, SpatialIndexTest,
                         ::testing::Values(BattleCase{1, 60, false}, BattleCase{2, 120, true},
                                           BattleCase{3, 200, false}, BattleCase{4, 40, true}));

// The index keeps its own copies of readiness and Workload (one in list order, and the grid's once an area
// query or a large list has built it): a change within a frame, after the index was read, must reach the
// very next search, whichever copy that search reads.
struct WithinFrameCase {
    const char* name;
    int farUnits;    // statues far behind the two watched ones, to make the list long
    bool areaFirst;  // an area query builds the grid before the first search
};

class WithinFrameTest : public BattleFixture, public ::testing::WithParamInterface<WithinFrameCase> {};

TEST_P(WithinFrameTest, ASearchSeesReadinessAndWorkloadChangedWithinTheFrame) {
    const WithinFrameCase c = GetParam();
    Unit& near = SpawnAt(*red, "Statue", glm::vec3(0.0f, 0.0f, 2.0f));
    Unit& far = SpawnAt(*red, "Statue", glm::vec3(0.0f, 0.0f, 6.0f));
    for (int i = 0; i < c.farUnits; ++i) {
        SpawnAt(*red, "Statue",
                glm::vec3(static_cast<float>(i % 12) * 3.0f - 18.0f, 0.0f,
                          60.0f + static_cast<float>(i / 12) * 3.0f));
    }
    Step(120);
    ASSERT_TRUE(near.IsReady() && far.IsReady());
    TargetDetector& probe = Probe(glm::vec3(0.0f), red);
    TargetDetector::SetVerifyAgainstScan(false);  // the index alone, as the game runs it
    if (c.areaFirst) {
        ASSERT_EQ(probe.FindDistance(glm::vec3(0.0f), 3.0f, false)->size(), 1u);
    }
    ASSERT_EQ(probe.ChooseUnit(), &near);
    const int before = red->SpatialIndex().rebuildCount();

    near.SetWorkload(near.Workload() + 25);  // 5 farther in score
    EXPECT_EQ(probe.ChooseUnit(), &far);
    // An area query after the change, then a search again: still the changed Workload.
    EXPECT_EQ(probe.FindDistance(glm::vec3(0.0f), 7.0f, false)->size(), 2u);
    EXPECT_EQ(probe.ChooseUnit(), &far);
    near.SetWorkload(near.Workload() - 25);
    EXPECT_EQ(probe.ChooseUnit(), &near);
    near.Deactivate();
    EXPECT_EQ(probe.ChooseUnit(), &far);
    far.Deactivate();
    // Without the two, the nearest of the far statues, or none when there are none.
    Unit* rest = probe.ChooseUnit();
    if (c.farUnits == 0) {
        EXPECT_EQ(rest, nullptr);
    } else {
        EXPECT_NE(rest, nullptr);
        EXPECT_NE(rest, &near);
        EXPECT_NE(rest, &far);
    }
    // All of it without rebuilding.
    EXPECT_EQ(red->SpatialIndex().rebuildCount(), before);
    TargetDetector::SetVerifyAgainstScan(true);
    EXPECT_NO_THROW(probe.ChooseUnit());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, WithinFrameTest,
    ::testing::Values(WithinFrameCase{"Short", 0, false}, WithinFrameCase{"ShortAfterAnAreaQuery", 0, true},
                      WithinFrameCase{"Long", UnitSpatialIndex::ScanLimit + 10, false},
                      WithinFrameCase{"LongAfterAnAreaQuery", UnitSpatialIndex::ScanLimit + 10, true}),
    [](const ::testing::TestParamInfo<WithinFrameCase>& info) { return std::string(info.param.name); });

// Searches from points all around an army on a lattice (ties everywhere), far outside it too, with
// workloads of every kind, give the plain scan's choice.
TEST_F(BattleFixture, SearchesFromAroundAndFarFromTheArmyMatchThePlainScan) {
    engine::Random random(5);
    for (int z = 0; z < 12; ++z) {
        for (int x = 0; x < 15; ++x) {
            if (random.Range(0, 4) != 0) {
                SpawnAt(*red, "Statue",
                        glm::vec3(static_cast<float>(x * 2 - 14), 0.0f, static_cast<float>(z * 3)));
            }
        }
    }
    Step(120);
    for (Unit* unit : red->Units()) {
        unit->SetWorkload(random.Range(-30, 30));
    }
    const glm::vec3 points[] = {{0.0f, 0.0f, 0.0f},     {0.5f, 0.0f, 17.0f},    {-14.0f, 0.0f, 33.0f},
                                {-200.0f, 0.0f, 10.0f}, {200.0f, 0.0f, 10.0f},  {3.0f, 0.0f, -150.0f},
                                {3.0f, 0.0f, 300.0f},   {-90.0f, 0.0f, -90.0f}, {60.0f, 4.0f, 70.0f},
                                {1.0f, 40.0f, 16.0f},   {16.0f, 0.0f, 16.5f},   {-15.0f, 0.0f, -1.0f}};
    for (const glm::vec3& point : points) {
        TargetDetector& probe = Probe(point, red);
        Unit* chosen = nullptr;
        ASSERT_NO_THROW(chosen = probe.ChooseUnit()) << point.x << ", " << point.y << ", " << point.z;
        EXPECT_NE(chosen, nullptr);
    }
}

TEST_F(BattleFixture, TheIndexIsRebuiltOncePerChangeNotOncePerSearch) {
    for (int i = 0; i < 50; ++i) {
        SpawnAt(*red, "Statue",
                glm::vec3(static_cast<float>(i % 10) * 2.0f, 0.0f, static_cast<float>(i / 10) * 2.0f));
    }
    Step();
    TargetDetector& probe = Probe(glm::vec3(0.0f), red);
    const int before = red->SpatialIndex().rebuildCount();
    for (int i = 0; i < 20; ++i) {
        probe.FindDistance(glm::vec3(static_cast<float>(i), 0.0f, 0.0f), 3.0f, false);
    }
    EXPECT_LE(red->SpatialIndex().rebuildCount() - before, 1);
    // Positions may change with every frame: the next frame's first query rebuilds it.
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        probe.FindDistance(glm::vec3(0.0f), 3.0f, false);
        probe.FindDistance(glm::vec3(1.0f), 3.0f, false);
    }
    EXPECT_EQ(red->SpatialIndex().rebuildCount() - before, 11);
}

}  // namespace
}  // namespace units_test
