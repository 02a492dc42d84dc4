#include "engine/nav/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine::nav {

namespace {

std::int64_t CellKey(int cx, int cz) {
    return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::int64_t>(static_cast<std::uint32_t>(cz));
}

int CellOf(float value, float cellSize) {
    return static_cast<int>(std::floor(value / cellSize));
}

bool Moves(const NavMeshAgent& agent) {
    return agent.IsAlive() && agent.isActiveAndEnabled();
}

}  // namespace

NavigationSystem::NavigationSystem(World& world) : _world(world) {
    // The world outlives its extensions' use of the frame loop; the handler goes with the world.
    _phaseHandler = world.AddPhaseHandler(FramePhase::NavigationAnimation,
                                          [this] { Step(_world.GetClock().deltaTime()); });
}

NavigationSystem::~NavigationSystem() {
    for (NavMeshAgent* agent : _agents) {
        if (agent != nullptr) {
            agent->_registered = false;
            agent->_slot = -1;
            agent->_system = nullptr;
        }
    }
}

NavigationSystem& NavigationSystem::Current() {
    return World::Current().Extension<NavigationSystem>();
}

int NavigationSystem::agentCount() const {
    return static_cast<int>(_agents.size()) - _holes;
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    if (agent._registered) {
        return;
    }
    agent._registered = true;
    agent._system = this;
    agent._slot = static_cast<int>(_agents.size());
    _agents.push_back(&agent);
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    if (!agent._registered) {
        return;
    }
    _agents[static_cast<std::size_t>(agent._slot)] = nullptr;
    ++_holes;
    agent._registered = false;
    agent._slot = -1;
    agent._system = nullptr;
}

void NavigationSystem::Compact() {
    if (_holes == 0) {
        return;
    }
    std::erase(_agents, nullptr);
    for (std::size_t i = 0; i < _agents.size(); ++i) {
        _agents[i]->_slot = static_cast<int>(i);
    }
    _holes = 0;
}

void NavigationSystem::Step(float dt) {
    Compact();
    ++_positionsVersion;
    _avoiding.clear();
    // Straight walks, in creation order.
    for (NavMeshAgent* agent : _agents) {
        if (!Moves(*agent)) {
            continue;
        }
        Transform& transform = agent->transform();
        const glm::vec3 position = transform.position();
        if (!_field.Contains(position)) {
            agent->_velocity = glm::vec3(0.0f);
            continue;
        }
        if (agent->avoids()) {
            _avoiding.push_back(agent);
        }
        if (agent->_isStopped || !agent->_hasPath || dt <= 0.0f) {
            agent->_velocity = glm::vec3(0.0f);
            continue;
        }
        glm::vec3 flat(agent->_destination.x - position.x, 0.0f, agent->_destination.z - position.z);
        const float distance = std::sqrt(flat.x * flat.x + flat.z * flat.z);
        const float travel = std::min(agent->speed * dt, distance - agent->stoppingDistance);
        if (travel <= 0.0f || distance <= 0.0f) {
            agent->_velocity = glm::vec3(0.0f);
            continue;
        }
        const glm::vec3 direction = flat / distance;
        transform.SetPosition(position + direction * travel);
        agent->_velocity = direction * (travel / dt);
        if (agent->updateRotation) {
            const glm::quat wanted = Transform::LookRotation(direction);
            transform.SetRotation(Transform::RotateTowards(transform.rotation(), wanted, agent->angularSpeed * dt));
        }
    }
    Avoid(_avoiding);
}

void NavigationSystem::Avoid(const std::vector<NavMeshAgent*>& agents) {
    const std::size_t count = agents.size();
    if (count < 2) {
        return;
    }
    float maxRadius = 0.0f;
    _positions.resize(count);
    _pushes.assign(count, glm::vec3(0.0f));
    for (std::size_t i = 0; i < count; ++i) {
        _positions[i] = agents[i]->transform().position();
        maxRadius = std::max(maxRadius, agents[i]->radius);
    }
    if (maxRadius <= 0.0f) {
        return;
    }
    // Two agents overlap only within one cell of each other when cells are as wide as the largest reach.
    const float cellSize = 2.0f * maxRadius;
    _keys.resize(count);
    _order.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        _keys[i] = CellKey(CellOf(_positions[i].x, cellSize), CellOf(_positions[i].z, cellSize));
        _order[i] = static_cast<int>(i);
    }
    std::sort(_order.begin(), _order.end(), [this](int a, int b) {
        return _keys[static_cast<std::size_t>(a)] != _keys[static_cast<std::size_t>(b)]
                   ? _keys[static_cast<std::size_t>(a)] < _keys[static_cast<std::size_t>(b)]
                   : a < b;
    });
    for (std::size_t i = 0; i < count; ++i) {
        const int cx = CellOf(_positions[i].x, cellSize);
        const int cz = CellOf(_positions[i].z, cellSize);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                const std::int64_t key = CellKey(cx + dx, cz + dz);
                auto first = std::lower_bound(_order.begin(), _order.end(), key, [this](int index, std::int64_t k) {
                    return _keys[static_cast<std::size_t>(index)] < k;
                });
                for (auto it = first; it != _order.end() && _keys[static_cast<std::size_t>(*it)] == key; ++it) {
                    const auto j = static_cast<std::size_t>(*it);
                    if (j <= i) {
                        continue;
                    }
                    const NavMeshAgent& a = *agents[i];
                    const NavMeshAgent& b = *agents[j];
                    const float reach = a.radius + b.radius;
                    glm::vec3 apart(_positions[i].x - _positions[j].x, 0.0f, _positions[i].z - _positions[j].z);
                    const float distance = std::sqrt(apart.x * apart.x + apart.z * apart.z);
                    if (distance >= reach) {
                        continue;
                    }
                    // Coincident agents part along x: the earlier one to -x, the later one to +x.
                    const glm::vec3 normal = distance > 1e-6f ? apart / distance : glm::vec3(-1.0f, 0.0f, 0.0f);
                    const float overlap = reach - distance;
                    float shareA = 0.5f;
                    if (a.avoidancePriority() < b.avoidancePriority()) {
                        shareA = 0.0f;
                    } else if (a.avoidancePriority() > b.avoidancePriority()) {
                        shareA = 1.0f;
                    }
                    _pushes[i] += normal * (overlap * shareA);
                    _pushes[j] -= normal * (overlap * (1.0f - shareA));
                }
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (_pushes[i].x != 0.0f || _pushes[i].z != 0.0f) {
            agents[i]->transform().SetPosition(_field.Clamp(_positions[i] + _pushes[i]));
        }
    }
}

}  // namespace engine::nav
