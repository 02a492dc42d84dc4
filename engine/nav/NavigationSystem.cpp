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

void NavigationSystem::Push(std::size_t i, std::size_t j) {
    const float reach = _radii[i] + _radii[j];
    glm::vec3 apart(_positions[i].x - _positions[j].x, 0.0f, _positions[i].z - _positions[j].z);
    const float distance = std::sqrt(apart.x * apart.x + apart.z * apart.z);
    // Coincident agents part along x: the earlier one to -x, the later one to +x.
    const glm::vec3 normal = distance > 1e-6f ? apart / distance : glm::vec3(-1.0f, 0.0f, 0.0f);
    const float overlap = reach - distance;
    float shareA = 0.5f;
    if (_priorities[i] < _priorities[j]) {
        shareA = 0.0f;
    } else if (_priorities[i] > _priorities[j]) {
        shareA = 1.0f;
    }
    _pushes[i] += normal * (overlap * shareA);
    _pushes[j] -= normal * (overlap * (1.0f - shareA));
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
            const glm::quat& wanted = agent->_facing.Get(direction);
            transform.SetRotation(
                Transform::RotateTowards(transform.rotation(), wanted, agent->angularSpeed * dt));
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
    // What the pair tests read, packed, so a test never touches the agents themselves.
    _positions.resize(count);
    _radii.resize(count);
    _priorities.resize(count);
    _pushes.assign(count, glm::vec3(0.0f));
    for (std::size_t i = 0; i < count; ++i) {
        const NavMeshAgent& agent = *agents[i];
        _positions[i] = agent.transform().position();
        _radii[i] = agent.radius;
        _priorities[i] = agent.avoidancePriority();
        maxRadius = std::max(maxRadius, agent.radius);
    }
    if (maxRadius <= 0.0f) {
        return;
    }
    // Two agents overlap only within one cell of each other when cells are as wide as the largest reach. A
    // dense grid over the agents' bounds (cells grow when they spread far), filled in agent order.
    float minX = _positions[0].x;
    float minZ = _positions[0].z;
    float maxX = minX;
    float maxZ = minZ;
    for (const glm::vec3& p : _positions) {
        minX = std::min(minX, p.x);
        minZ = std::min(minZ, p.z);
        maxX = std::max(maxX, p.x);
        maxZ = std::max(maxZ, p.z);
    }
    float cellSize = 2.0f * maxRadius;
    while ((std::floor((maxX - minX) / cellSize) + 1.0f) * (std::floor((maxZ - minZ) / cellSize) + 1.0f) >
           static_cast<float>(std::max<std::size_t>(4 * count, 1024))) {
        cellSize *= 2.0f;
    }
    const int sizeX = static_cast<int>(std::floor((maxX - minX) / cellSize)) + 1;
    const int sizeZ = static_cast<int>(std::floor((maxZ - minZ) / cellSize)) + 1;
    // Positions lie within the bounds, so the quotients are not negative and truncation is their floor.
    const auto cellX = [&](float x) {
        return std::clamp(static_cast<int>((x - minX) / cellSize), 0, sizeX - 1);
    };
    const auto cellZ = [&](float z) {
        return std::clamp(static_cast<int>((z - minZ) / cellSize), 0, sizeZ - 1);
    };
    if (count <= kFewAgents) {
        AvoidFew(agents, sizeX, [&](std::size_t i) {
            return static_cast<std::int64_t>(cellZ(_positions[i].z)) * sizeX + cellX(_positions[i].x);
        });
        return;
    }
    const std::size_t cells = static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeZ);
    _cellStart.assign(cells + 1, 0);
    _keys.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        _keys[i] = static_cast<std::int64_t>(cellZ(_positions[i].z)) * sizeX + cellX(_positions[i].x);
        ++_cellStart[static_cast<std::size_t>(_keys[i]) + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) {
        _cellStart[c + 1] += _cellStart[c];
    }
    _order.resize(count);
    _fill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        _order[static_cast<std::size_t>(_fill[static_cast<std::size_t>(_keys[i])]++)] = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int cx = static_cast<int>(_keys[i] % sizeX);
        const int cz = static_cast<int>(_keys[i] / sizeX);
        const int firstX = std::max(cx - 1, 0);
        const int lastX = std::min(cx + 1, sizeX - 1);
        for (int nz = std::max(cz - 1, 0); nz <= std::min(cz + 1, sizeZ - 1); ++nz) {
            // The row's cells lie side by side in _order, so one walk visits them in the same order.
            const std::size_t row = static_cast<std::size_t>(nz) * static_cast<std::size_t>(sizeX);
            const int end = _cellStart[row + static_cast<std::size_t>(lastX) + 1];
            for (int e = _cellStart[row + static_cast<std::size_t>(firstX)]; e < end; ++e) {
                const auto j = static_cast<std::size_t>(_order[static_cast<std::size_t>(e)]);
                if (j <= i) {
                    continue;
                }
                const float reach = _radii[i] + _radii[j];
                const float dx = _positions[i].x - _positions[j].x;
                const float dz = _positions[i].z - _positions[j].z;
                if (dx * dx + dz * dz < reach * reach) {
                    Push(i, j);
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

template <class KeyOf>
void NavigationSystem::AvoidFew(const std::vector<NavMeshAgent*>& agents, int sizeX, const KeyOf& keyOf) {
    const std::size_t count = agents.size();
    _keys.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        _keys[i] = keyOf(i);
    }
    // The overlapping pairs of agents in neighbouring cells, as the grid walk finds them...
    _pairs.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const float xi = _positions[i].x;
        const float zi = _positions[i].z;
        const float ri = _radii[i];
        const std::int64_t keyI = _keys[i];
        for (std::size_t j = i + 1; j < count; ++j) {
            const float reach = ri + _radii[j];
            const float dx = xi - _positions[j].x;
            const float dz = zi - _positions[j].z;
            if (dx * dx + dz * dz >= reach * reach) {
                continue;
            }
            const std::int64_t keyJ = _keys[j];
            const std::int64_t rows = keyI / sizeX - keyJ / sizeX;
            const std::int64_t columns = keyI % sizeX - keyJ % sizeX;
            if (rows >= -1 && rows <= 1 && columns >= -1 && columns <= 1) {
                _pairs.push_back(Pair{static_cast<int>(i), static_cast<int>(j), keyJ});
            }
        }
    }
    if (_pairs.empty()) {
        return;
    }
    // ...then pushed in the grid walk's order (by the first agent, then by the second one's cell and place),
    // so the pushes add up exactly as they do there.
    std::sort(_pairs.begin(), _pairs.end(), [](const Pair& a, const Pair& b) {
        if (a.first != b.first) {
            return a.first < b.first;
        }
        if (a.secondKey != b.secondKey) {
            return a.secondKey < b.secondKey;
        }
        return a.second < b.second;
    });
    for (const Pair& pair : _pairs) {
        Push(static_cast<std::size_t>(pair.first), static_cast<std::size_t>(pair.second));
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (_pushes[i].x != 0.0f || _pushes[i].z != 0.0f) {
            agents[i]->transform().SetPosition(_field.Clamp(_positions[i] + _pushes[i]));
        }
    }
}

}  // namespace engine::nav
