/*
 * Fights one seeded battle twice, in two separately set up worlds, and demands identical results.
 * Play spawns both armies, steps the world, then reads positions and health from the towers' unit
 * lists, while the death handlers count the fallen. The comparison is exact, with no float
 * tolerance, so even a tiny drift between the runs fails the test.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "tests/game/units/BattleFixture.h"

namespace units_test {
namespace {

struct Snapshot {
    std::vector<glm::vec3> positions;
    std::vector<float> health;
    int deaths = 0;
    bool operator==(const Snapshot&) const = default;
};

// A battle played from the same layout in a fresh world.
class Replay : public BattleFixture {
public:
    // gtest leaves TestBody pure virtual; this empty override lets Replay be constructed and run
    // by hand.
    void TestBody() override {}
    Snapshot Play() {
        SetUp();
        engine::Random layout(99);
        Snapshot result;
        blue->UnitDied().Add([&](Unit&) { ++result.deaths; });
        red->UnitDied().Add([&](Unit&) { ++result.deaths; });
        for (int i = 0; i < 40; ++i) {
            const char* kind = i % 3 == 0 ? "Archer" : "Fighter";
            SpawnAt(*blue, kind, glm::vec3(layout.Range(-8.0f, 8.0f), 0.0f, layout.Range(-10.0f, -2.0f)));
            SpawnAt(*red, kind, glm::vec3(layout.Range(-8.0f, 8.0f), 0.0f, layout.Range(2.0f, 10.0f)));
        }
        StepSeconds(6.0f);
        for (MainTower* tower : {blue, red}) {
            for (const Unit* unit : tower->Units()) {
                result.positions.push_back(unit->transform().position());
                result.health.push_back(unit->Health()->CurrentHealth());
            }
        }
        TearDown();
        return result;
    }
};

TEST(UnitsDeterminismTest, TheSameBattleInAFreshWorldPlaysOutTheSame) {
    const Snapshot first = Replay().Play();
    const Snapshot second = Replay().Play();
    // Two battles without any fighting would match too, so at least one death is required.
    EXPECT_GT(first.deaths, 0);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace units_test
