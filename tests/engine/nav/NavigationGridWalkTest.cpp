// The avoidance pushes of crowds, compared bit for bit with a plain grid walk kept here as the yardstick:
// every agent, in agent order, meets the later agents of the cells around its own, row by row, cell by cell
// and in agent order within a cell, and each overlapping pair found is pushed at once. However the system
// finds its pairs, the pushes must add up in that order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"

namespace {

using engine::nav::NavField;
using engine::nav::NavMeshAgent;

// What the reference walk needs to know of an agent. It is moved by ReferenceStep alone and never
// refreshed from the engine.
struct Body {
    glm::vec3 position;
    float radius;
    int priority;
};

// Adds one pair's push to the running sums without moving anybody. Radii of 0.5 each at distance
// 0.6 overlap by 0.4: with equal priorities each gives way by 0.2, otherwise the agent with the
// higher number takes the whole 0.4.
void Push(std::vector<Body>& bodies, std::vector<glm::vec3>& pushes, std::size_t i, std::size_t j) {
    const float reach = bodies[i].radius + bodies[j].radius;
    glm::vec3 apart(bodies[i].position.x - bodies[j].position.x, 0.0f,
                    bodies[i].position.z - bodies[j].position.z);
    const float distance = std::sqrt(apart.x * apart.x + apart.z * apart.z);
    // Two agents on the same spot have no direction between them, and dividing by zero would give
    // NaN. The fixed normal sends i towards negative x and j towards positive x.
    const glm::vec3 normal = distance > 1e-6f ? apart / distance : glm::vec3(-1.0f, 0.0f, 0.0f);
    const float overlap = reach - distance;
    float shareA = 0.5f;
    if (bodies[i].priority < bodies[j].priority) {
        shareA = 0.0f;
    } else if (bodies[i].priority > bodies[j].priority) {
        shareA = 1.0f;
    }
    pushes[i] += normal * (overlap * shareA);
    pushes[j] -= normal * (overlap * (1.0f - shareA));
}

// One avoidance step of standing agents, the grid walked agent by agent.
void ReferenceStep(std::vector<Body>& bodies, const NavField& field) {
    const std::size_t count = bodies.size();
    float maxRadius = 0.0f;
    for (const Body& b : bodies) {
        maxRadius = std::max(maxRadius, b.radius);
    }
    // Fewer than two agents make no pair, and a largest radius of zero would make the cell size
    // zero and the divisions below meaningless.
    if (count < 2 || maxRadius <= 0.0f) {
        return;
    }
    float minX = bodies[0].position.x;
    float minZ = bodies[0].position.z;
    float maxX = minX;
    float maxZ = minZ;
    for (const Body& b : bodies) {
        minX = std::min(minX, b.position.x);
        minZ = std::min(minZ, b.position.z);
        maxX = std::max(maxX, b.position.x);
        maxZ = std::max(maxZ, b.position.z);
    }
    // Overlapping agents are closer than two of the largest radii, so with cells of that size they
    // are at most one cell apart on either axis. That is why looking at the 3 by 3 block around an
    // agent is enough.
    float cellSize = 2.0f * maxRadius;
    // Limits the grid to 1024 cells, or four per agent if that is more. In the case with a far
    // agent at 55 the crowd spans at least 52.5 each way, which at size 1.6 needs 33 by 33 = 1089
    // cells or more, so the size doubles to 3.2. The cell size also decides the order in which
    // pairs are met.
    while ((std::floor((maxX - minX) / cellSize) + 1.0f) * (std::floor((maxZ - minZ) / cellSize) + 1.0f) >
           static_cast<float>(std::max<std::size_t>(4 * count, 1024))) {
        cellSize *= 2.0f;
    }
    const int sizeX = static_cast<int>(std::floor((maxX - minX) / cellSize)) + 1;
    const int sizeZ = static_cast<int>(std::floor((maxZ - minZ) / cellSize)) + 1;
    std::vector<std::vector<std::size_t>> cells(static_cast<std::size_t>(sizeX) * sizeZ);
    std::vector<int> cx(count);
    std::vector<int> cz(count);
    for (std::size_t i = 0; i < count; ++i) {
        cx[i] = std::clamp(static_cast<int>((bodies[i].position.x - minX) / cellSize), 0, sizeX - 1);
        cz[i] = std::clamp(static_cast<int>((bodies[i].position.z - minZ) / cellSize), 0, sizeZ - 1);
        // Agents enter by rising index, so each cell lists its agents in agent order without
        // sorting.
        cells[static_cast<std::size_t>(cz[i]) * sizeX + cx[i]].push_back(i);
    }
    // Pushes are summed apart from the positions, so every pair is measured from where the agents
    // stood at the start of the step.
    std::vector<glm::vec3> pushes(count, glm::vec3(0.0f));
    for (std::size_t i = 0; i < count; ++i) {
        for (int z = std::max(cz[i] - 1, 0); z <= std::min(cz[i] + 1, sizeZ - 1); ++z) {
            for (int x = std::max(cx[i] - 1, 0); x <= std::min(cx[i] + 1, sizeX - 1); ++x) {
                for (const std::size_t j : cells[static_cast<std::size_t>(z) * sizeX + x]) {
                    // Each pair is handled once, from its lower index; this also skips the agent
                    // itself.
                    if (j <= i) {
                        continue;
                    }
                    const float reach = bodies[i].radius + bodies[j].radius;
                    const float dx = bodies[i].position.x - bodies[j].position.x;
                    const float dz = bodies[i].position.z - bodies[j].position.z;
                    // The comparison is strict, so agents that just touch are not pushed.
                    if (dx * dx + dz * dz < reach * reach) {
                        Push(bodies, pushes, i, j);
                    }
                }
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // An agent without a push skips the addition and the clamp and keeps its position bit for
        // bit.
        if (pushes[i].x != 0.0f || pushes[i].z != 0.0f) {
            bodies[i].position = field.Clamp(bodies[i].position + pushes[i]);
        }
    }
}

// Stricter than comparing floats with ==, which would take 0.0 and -0.0 for equal.
bool SameBits(const glm::vec3& a, const glm::vec3& b) {
    return std::memcmp(&a, &b, sizeof(glm::vec3)) == 0;
}

struct CrowdCase {
    const char* name;
    int agents;
    float spread;      // half width of the square the crowd stands in
    float farAgentAt;  // one agent this far out (0: none), so the cells grow
};

void PrintTo(const CrowdCase& c, std::ostream* os) {
    *os << c.name;
}

class NavigationGridWalkTest : public ::testing::TestWithParam<CrowdCase> {};

TEST_P(NavigationGridWalkTest, CrowdsArePushedExactlyAsTheGridWalkPushesThem) {
    const CrowdCase c = GetParam();
    engine::World world;
    const NavField field{glm::vec2(-60.0f), glm::vec2(60.0f)};
    engine::nav::NavigationSystem::Current().SetField(field);
    // The fixed seed gives the same crowd on every run.
    engine::Random random(17);
    std::vector<Body> bodies;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < c.agents; ++i) {
        Body body{glm::vec3(random.Range(-c.spread, c.spread), 0.25f, random.Range(-c.spread, c.spread)),
                  i % 7 == 0 ? 0.8f : 0.5f, 40 + i % 3};
        if (c.farAgentAt > 0.0f && i == c.agents / 2) {
            body.position = glm::vec3(c.farAgentAt, 0.0f, -c.farAgentAt);
        }
        // This brings up the zero distance case of Push. Agents 1 and 3 have radius 0.5 and
        // priorities 41 and 40, so between the two it is agent 1 that takes the whole overlap of
        // 1.0.
        if (i == 3 && c.agents > 4) {
            body.position = bodies[1].position;  // two agents on the same spot
        }
        engine::GameObject& object = engine::GameObject::Create("Agent");
        object.transform().SetPosition(body.position);
        NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
        agent.radius = body.radius;
        agent.SetAvoidancePriority(body.priority);
        agents.push_back(&agent);
        bodies.push_back(body);
    }
    for (int frame = 0; frame < 40; ++frame) {
        world.Step(1.0f / 60.0f);
        // Both sides go on from their own last result, so a difference of one bit is not wiped out
        // by the next frame.
        ReferenceStep(bodies, field);
        for (std::size_t i = 0; i < agents.size(); ++i) {
            ASSERT_TRUE(SameBits(agents[i]->transform().position(), bodies[i].position))
                << "agent " << i << " at frame " << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Crowds, NavigationGridWalkTest,
                         ::testing::Values(CrowdCase{"AFewPairByPair", 12, 1.5f, 0.0f},
                                           CrowdCase{"AKnotAtATower", 150, 3.0f, 0.0f},
                                           CrowdCase{"ASpreadArmy", 300, 25.0f, 0.0f},
                                           CrowdCase{"AKnotWithOneFarAway", 120, 2.5f, 55.0f}),
                         [](const ::testing::TestParamInfo<CrowdCase>& info) { return info.param.name; });

}  // namespace
