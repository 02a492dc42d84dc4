#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/nav/NavField.h"

namespace engine {
class World;
}

namespace engine::nav {

class NavMeshAgent;

// The world's navigation: made on first use as a world extension, it steps every agent once a frame in the
// NavigationAnimation step, by the frame's game dt. One step:
//  1. every walking agent (on the field, not stopped, with a path), in creation order, moves straight towards
//     its destination by speed * dt, never past the point where it is stoppingDistance away (it then
//     arrives);
//  2. local avoidance: every pair of avoiding agents that overlap (flat distance below the sum of their
//     radii) is pushed apart along the line between them; the agent with the higher priority number gives
//     way entirely, equal numbers share the push. Pushes are worked out from the positions after step 1 and
//     applied together, so the result does not depend on who comes first. Pairs are found with a uniform
//     grid, so the cost grows with the number of agents, not with its square; the pushes on an agent add up
//     in one fixed order (the pairs by first agent, then by the second agent's cell, then by the second
//     agent), however the pairs were found;
//  3. positions are kept on the field.
// Deterministic: the same agents in the same order give the same positions.
class NavigationSystem {
public:
    // Up to this many avoiding agents every pair is tested directly (cheaper than filling the grid); the
    // pairs found are pushed in the grid walk's order, so both ways give the same positions.
    static constexpr std::size_t kFewAgents = 20;

    explicit NavigationSystem(World& world);
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // The current world's system (throws std::logic_error when there is no world).
    static NavigationSystem& Current();

    const NavField& field() const { return _field; }
    void SetField(const NavField& field) { _field = field; }

    // One step; called by the frame loop, or by hand in tests.
    void Step(float dt);

    int agentCount() const;
    // Grows whenever agents may have moved (each step, each warp): caches of positions compare it.
    std::uint64_t positionsVersion() const { return _positionsVersion; }
    void NotePositionsChanged() { ++_positionsVersion; }

    // Engine internals used by NavMeshAgent.
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);

private:
    void Compact();
    // Works out the pushes of the step's avoiding agents.
    void Avoid();
    // The overlapping pairs of neighbouring cells: tested pair by pair, or through the grid.
    void FindPairsFew(int sizeX);
    void FindPairsInGrid(int sizeX, int sizeZ);
    // Pushes the overlapping agents i < j (of the step's avoiding list) apart.
    void Push(std::size_t i, std::size_t j);
    // Keeps the overlapping pair first < second: packed in _codes, or in _pairs for crowds too large to pack.
    void Found(int first, int second, std::int64_t secondKey);
    struct Pair {
        int first;
        int second;
        std::int64_t secondKey;  // the second agent's cell
    };
    // Bits of each part of a packed pair (see Avoid).
    static constexpr int kCodeBits = 20;
    struct Body {
        NavMeshAgent* agent;
        glm::vec3 position;
        glm::vec3 push;
        float radius;
        int priority;
    };
    struct Packed {
        float x;
        float z;
        float radius;
    };

    World& _world;
    NavField _field;
    EventHandlerId _phaseHandler = 0;
    std::vector<NavMeshAgent*> _agents;  // creation order; nullptr for removed ones until compaction
    int _holes = 0;
    // Reused between steps.
    std::vector<Body> _bodies;        // the step's avoiding agents, in agent order
    std::vector<std::int64_t> _keys;  // cell of each avoiding agent
    std::vector<int> _order;          // avoiding agents grouped by cell, in agent order within a cell
    std::vector<Packed> _sorted;      // their positions and radii in that order
    std::vector<int> _cellEnd;
    std::vector<Pair> _pairs;
    bool _packPairs = true;
    std::vector<std::uint64_t> _codes;
    std::uint64_t _positionsVersion = 0;
};

}  // namespace engine::nav
