/*
 * Checks how agents walk, stop, keep to the field and push each other apart when they overlap. The
 * fixture tests place agents with MakeAgent, step the world and compare positions with values
 * worked out by hand. Crowd and Knot build a world of their own and return the final positions, so
 * that whole runs can be compared with each other. Those comparisons are exact, because the order
 * in which pushes are added shows only in the last bits.
 */
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "support/WorldFixture.h"

namespace {

using engine::nav::NavigationSystem;
using engine::nav::NavMeshAgent;
using engine::nav::ObstacleAvoidanceType;

class NavigationTest : public testing_support::WorldFixture {
protected:
    // The object is placed before the agent is added, so the agent begins its life at the wanted
    // position.
    NavMeshAgent& MakeAgent(const glm::vec3& position, float speed = 2.0f) {
        engine::GameObject& object = engine::GameObject::Create("Agent");
        object.transform().SetPosition(position);
        NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
        agent.speed = speed;
        return agent;
    }
};

TEST_F(NavigationTest, AnAgentWalksStraightAtItsSpeedAndStopsShortByItsStoppingDistance) {
    NavMeshAgent& agent = MakeAgent(glm::vec3(0.0f));
    agent.stoppingDistance = 1.0f;
    ASSERT_TRUE(agent.SetDestination(glm::vec3(0.0f, 0.0f, 10.0f)));

    StepSeconds(1.0f);
    EXPECT_NEAR(agent.transform().position().z, 2.0f, 1e-3f);
    EXPECT_NEAR(glm::length(agent.velocity()), 2.0f, 1e-3f);

    // At speed 2 the eleven seconds would cover 22 units, but the walk ends at 10 - 1 = 9. The
    // velocity must then be exactly zero, not merely small.
    StepSeconds(10.0f);
    EXPECT_NEAR(agent.transform().position().z, 9.0f, 1e-3f);
    EXPECT_NEAR(agent.remainingDistance(), 1.0f, 1e-3f);
    EXPECT_EQ(glm::length(agent.velocity()), 0.0f);
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsDestinationButStands) {
    NavMeshAgent& agent = MakeAgent(glm::vec3(0.0f));
    agent.SetDestination(glm::vec3(5.0f, 0.0f, 0.0f));
    agent.SetIsStopped(true);
    StepSeconds(1.0f);
    EXPECT_EQ(agent.transform().position(), glm::vec3(0.0f));

    // No new destination is given here, so the 2 units walked in the next second show that the old
    // one was kept.
    agent.SetIsStopped(false);
    StepSeconds(1.0f);
    EXPECT_NEAR(agent.transform().position().x, 2.0f, 1e-3f);
}

TEST_F(NavigationTest, AnAgentOffTheFieldTakesNoDestinationAndDestinationsAreKeptOnTheField) {
    NavigationSystem::Current().SetField({glm::vec2(-10.0f), glm::vec2(10.0f)});
    NavMeshAgent& outside = MakeAgent(glm::vec3(20.0f, 0.0f, 0.0f));
    EXPECT_FALSE(outside.isOnNavMesh());
    EXPECT_FALSE(outside.SetDestination(glm::vec3(0.0f)));

    NavMeshAgent& inside = MakeAgent(glm::vec3(0.0f));
    EXPECT_TRUE(inside.isOnNavMesh());
    ASSERT_TRUE(inside.SetDestination(glm::vec3(0.0f, 0.0f, 50.0f)));
    // The destination is clamped to the field's edge, z 50 to z 10, and accepted, whereas an agent
    // that itself stands off the field refuses any destination.
    EXPECT_EQ(inside.destination(), glm::vec3(0.0f, 0.0f, 10.0f));

    inside.gameObject().SetActive(false);
    EXPECT_FALSE(inside.isOnNavMesh());
}

TEST_F(NavigationTest, AnAgentSwitchedOnAtANewPlaceStartsThereWithoutItsOldPath) {
    NavMeshAgent& agent = MakeAgent(glm::vec3(0.0f));
    agent.SetDestination(glm::vec3(0.0f, 0.0f, 10.0f));
    // One frame of walking puts the path in use before the agent is switched off.
    Step();
    agent.gameObject().SetActive(false);
    agent.transform().SetPosition(glm::vec3(4.0f, 0.0f, 4.0f));
    agent.gameObject().SetActive(true);

    // Checked before any step: the path must be gone as soon as the agent is switched on. The
    // second that follows shows it does not walk off from its new place either.
    EXPECT_FALSE(agent.hasPath());
    StepSeconds(1.0f);
    EXPECT_EQ(agent.transform().position(), glm::vec3(4.0f, 0.0f, 4.0f));
}

struct PushCase {
    int priorityA;
    int priorityB;
    float expectedMoveA;  // share of the overlap that A gives way
};

class AvoidanceTest : public NavigationTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(AvoidanceTest, OverlappingAgentsPartAndTheLowerNumberHasRightOfWay) {
    const PushCase c = GetParam();
    NavMeshAgent& a = MakeAgent(glm::vec3(0.0f));
    NavMeshAgent& b = MakeAgent(glm::vec3(0.6f, 0.0f, 0.0f));
    a.SetAvoidancePriority(c.priorityA);
    b.SetAvoidancePriority(c.priorityB);

    Step();
    // 1.0 is the sum of the two default radii. With equal priorities A ends at -0.2 and B at 0.8;
    // with 49 against 50 A stays at 0 and B takes the whole 0.4 and ends at 1.0. The distance is
    // 1.0 in every case.
    const float overlap = 1.0f - 0.6f;
    EXPECT_NEAR(a.transform().position().x, -overlap * c.expectedMoveA, 1e-4f);
    EXPECT_NEAR(b.transform().position().x, 0.6f + overlap * (1.0f - c.expectedMoveA), 1e-4f);
    EXPECT_NEAR(glm::distance(a.transform().position(), b.transform().position()), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Priorities, AvoidanceTest,
                         ::testing::Values(PushCase{49, 50, 0.0f}, PushCase{50, 49, 1.0f},
                                           PushCase{50, 50, 0.5f}));

TEST_F(NavigationTest, AgentsWithoutAvoidanceNeitherPushNorArePushed) {
    // The agent a stands 0.5 from both others, well within reach, while b and c stand 1.0 apart. A
    // push from a on either of them would therefore show in their distance.
    NavMeshAgent& a = MakeAgent(glm::vec3(0.0f));
    NavMeshAgent& b = MakeAgent(glm::vec3(0.5f, 0.0f, 0.0f));
    NavMeshAgent& c = MakeAgent(glm::vec3(-0.5f, 0.0f, 0.0f));
    a.SetObstacleAvoidanceType(ObstacleAvoidanceType::None);
    Step();
    EXPECT_EQ(a.transform().position(), glm::vec3(0.0f));
    // b and c still part from each other.
    EXPECT_NEAR(glm::distance(b.transform().position(), c.transform().position()), 1.0f, 1e-4f);
}

TEST_F(NavigationTest, AnAgentCarriedByALaterAgentsWalkIsPushedFromWhereTheWalkLeftIt) {
    // The rider's agent comes first, so the carrier walks after it: the rider must still be pushed from the
    // place the carrier's walk took it to.
    engine::GameObject& carrierObject = engine::GameObject::Create("Carrier");
    engine::GameObject& riderObject = engine::GameObject::Create("Rider");
    riderObject.transform().SetParent(&carrierObject.transform(), false);
    NavMeshAgent& rider = riderObject.AddComponent<NavMeshAgent>();
    NavMeshAgent& carrier = carrierObject.AddComponent<NavMeshAgent>();
    // Without avoidance the carrier gets no push, so its 0.1 comes from the walk alone.
    carrier.SetObstacleAvoidanceType(ObstacleAvoidanceType::None);
    carrier.speed = 6.0f;  // 0.1 a frame
    carrier.updateRotation = false;
    ASSERT_TRUE(carrier.SetDestination(glm::vec3(10.0f, 0.0f, 0.0f)));
    NavMeshAgent& other = MakeAgent(glm::vec3(1.0f, 0.0f, 0.0f));

    Step();
    // The rider stood at 0.1 after the walk, 0.9 from the other agent: each gives way by half the overlap.
    EXPECT_NEAR(other.transform().position().x, 1.05f, 1e-5f);
    // The rider at 0.1 and the other agent at 1.0 overlap by 0.1, so the rider goes back to 0.05.
    // Measured from its place before the walk, the distance would have been 1.0 and nobody would
    // have been pushed.
    EXPECT_NEAR(rider.transform().position().x, 0.05f, 1e-5f);
    EXPECT_NEAR(carrier.transform().position().x, 0.1f, 1e-5f);
}

// Runs 60 agents for 120 frames in a fresh world and copies their positions out before that world
// ends. Rows of eight at 0.7 spacing overlap from the start, since two default agents reach 1.0.
std::vector<glm::vec3> Crowd(int seedOffset) {
    engine::World world;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 60; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Agent");
        object.transform().SetPosition(
            glm::vec3(static_cast<float>(i % 8) * 0.7f, 0.0f,
                      static_cast<float>(i / 8) * 0.7f + static_cast<float>(seedOffset)));
        auto& agent = object.AddComponent<NavMeshAgent>();
        agent.SetAvoidancePriority(40 + i % 20);
        agents.push_back(&agent);
    }
    for (std::size_t i = 0; i < agents.size(); ++i) {
        // Neighbours in a row get opposite targets, so the two halves of the crowd have to push
        // through each other.
        agents[i]->SetDestination(glm::vec3(i % 2 == 0 ? 10.0f : -10.0f, 0.0f, 3.0f));
    }
    world.StepFrames(120, 1.0f / 60.0f);
    std::vector<glm::vec3> positions;
    for (NavMeshAgent* agent : agents) {
        positions.push_back(agent->transform().position());
    }
    return positions;
}

TEST(NavigationDeterminismTest, TheSameCrowdEndsInTheSamePlaces) {
    EXPECT_EQ(Crowd(0), Crowd(0));
}

// One step of a small knot (agent 0 overlapping 1, 2 and 3, whose cells come in the order 3, 2, 1) inside
// the bounds set by two lone agents, alone (tested pair by pair) and with a row of lone agents added so the
// grid is used: the pushes must add up in the same order both ways, so the knot ends exactly alike.
std::vector<glm::vec3> Knot(bool throughTheGrid) {
    engine::World world;
    // Near the origin, where a position keeps the last bits of its push.
    const std::vector<glm::vec3> spots{{0.03f, 0.0f, 0.03f},   {0.64f, 0.0f, 0.67f}, {0.46f, 0.0f, 0.76f},
                                       {-0.70f, 0.0f, -0.41f}, {-5.5f, 0.0f, -5.5f}, {4.5f, 0.0f, 4.5f}};
    std::vector<NavMeshAgent*> agents;
    const auto add = [&](const glm::vec3& at) {
        engine::GameObject& object = engine::GameObject::Create("Agent");
        object.transform().SetPosition(at);
        agents.push_back(&object.AddComponent<NavMeshAgent>());
    };
    for (const glm::vec3& spot : spots) {
        add(spot);
    }
    if (throughTheGrid) {
        // Adds agents until there is one more than kFewAgents. Spacings of 1.2 and 1.5 are wider
        // than the reach of 1.0, so the added agents do not push one another.
        for (std::size_t i = 0; agents.size() <= NavigationSystem::kFewAgents; ++i) {
            add(glm::vec3(-5.0f + 1.2f * static_cast<float>(i % 8), 0.0f,
                          -5.0f + 1.5f * static_cast<float>(1 + i / 8)));
        }
    }
    world.Step(1.0f / 60.0f);
    std::vector<glm::vec3> knot;
    // Only the four agents of the knot are returned, as the added ones exist in just one of the
    // two runs.
    for (std::size_t i = 0; i < 4; ++i) {
        knot.push_back(agents[i]->transform().position());
    }
    return knot;
}

TEST(NavigationDeterminismTest, PairByPairAndThroughTheGridPushesAddUpAlike) {
    // Float addition is not associative: the same three pushes summed in another order can differ
    // in the last bits. A tolerance would hide exactly what is tested here, so the expected value
    // is written in hexadecimal.
    const std::vector<glm::vec3> few = Knot(false);
    // Agent 0's pushes added in the order of its neighbours' cells (3, 2, 1), not in agent order (1, 2, 3).
    EXPECT_EQ(few[0], glm::vec3(0x1.dada24p-7f, 0.0f, -0x1.44ba7cp-5f));
    EXPECT_EQ(few, Knot(true));
}

}  // namespace
