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

// Inline: it is called once a pair, in the loops over the pairs.
inline void NavigationSystem::Push(std::size_t i, std::size_t j) {
    const float reach = _bodies[i].radius + _bodies[j].radius;
    glm::vec3 apart(_bodies[i].position.x - _bodies[j].position.x, 0.0f,
                    _bodies[i].position.z - _bodies[j].position.z);
    const float distance = std::sqrt(apart.x * apart.x + apart.z * apart.z);
    // Coincident agents part along x: the earlier one to -x, the later one to +x.
    const glm::vec3 normal = distance > 1e-6f ? apart / distance : glm::vec3(-1.0f, 0.0f, 0.0f);
    const float overlap = reach - distance;
    float shareA = 0.5f;
    if (_bodies[i].priority < _bodies[j].priority) {
        shareA = 0.0f;
    } else if (_bodies[i].priority > _bodies[j].priority) {
        shareA = 1.0f;
    }
    _bodies[i].push += normal * (overlap * shareA);
    _bodies[j].push -= normal * (overlap * (1.0f - shareA));
}

inline void NavigationSystem::Found(int first, int second, std::int64_t secondKey) {
    if (_packPairs) {
        _codes.push_back((static_cast<std::uint64_t>(first) << (2 * kCodeBits)) |
                         (static_cast<std::uint64_t>(secondKey) << kCodeBits) |
                         static_cast<std::uint64_t>(second));
    } else {
        _pairs.push_back(Pair{first, second, secondKey});
    }
}

void NavigationSystem::Step(float dt) {
    Compact();
    ++_positionsVersion;
    _bodies.clear();
    // Straight walks, in creation order. The avoiding agents are packed with their positions after the
    // walks: a root object's world position is the value its walk set; one below another object may be moved
    // by a later walk of an agent above it, so it is read once all have walked.
    bool readBack = false;
    for (NavMeshAgent* agent : _agents) {
        if (!Moves(*agent)) {
            continue;
        }
        Transform& transform = agent->transform();
        glm::vec3 position = transform.position();
        if (!_field.Contains(position)) {
            agent->_velocity = glm::vec3(0.0f);
            continue;
        }
        if (agent->_isStopped || !agent->_hasPath || dt <= 0.0f) {
            agent->_velocity = glm::vec3(0.0f);
        } else {
            glm::vec3 flat(agent->_destination.x - position.x, 0.0f, agent->_destination.z - position.z);
            const float distance = std::sqrt(flat.x * flat.x + flat.z * flat.z);
            const float travel = std::min(agent->speed * dt, distance - agent->stoppingDistance);
            if (travel <= 0.0f || distance <= 0.0f) {
                agent->_velocity = glm::vec3(0.0f);
            } else {
                const glm::vec3 direction = flat / distance;
                position = position + direction * travel;
                transform.SetPosition(position);
                agent->_velocity = direction * (travel / dt);
                if (agent->updateRotation) {
                    const glm::quat& wanted = agent->_facing.Get(direction);
                    transform.SetRotation(
                        Transform::RotateTowards(transform.rotation(), wanted, agent->angularSpeed * dt));
                }
            }
        }
        if (agent->avoids()) {
            readBack = readBack || agent->gameObject().parentObject() != nullptr;
            _bodies.push_back(Body{agent, position, glm::vec3(0.0f), agent->radius, agent->_priority});
        }
    }
    if (readBack) {
        for (Body& body : _bodies) {
            body.position = body.agent->transform().position();
        }
    }
    Avoid();
    for (const Body& body : _bodies) {
        if (body.push.x != 0.0f || body.push.z != 0.0f) {
            body.agent->transform().SetPosition(_field.Clamp(body.position + body.push));
        }
    }
}

void NavigationSystem::Avoid() {
    const std::size_t count = _bodies.size();
    if (count < 2) {
        return;
    }
    // The largest radius and the agents' bounds, in one pass.
    float maxRadius = 0.0f;
    float minX = _bodies[0].position.x;
    float minZ = _bodies[0].position.z;
    float maxX = minX;
    float maxZ = minZ;
    for (const Body& body : _bodies) {
        maxRadius = std::max(maxRadius, body.radius);
        const glm::vec3& p = body.position;
        minX = std::min(minX, p.x);
        minZ = std::min(minZ, p.z);
        maxX = std::max(maxX, p.x);
        maxZ = std::max(maxZ, p.z);
    }
    if (maxRadius <= 0.0f) {
        return;
    }
    // Two agents overlap only within one cell of each other when cells are as wide as the largest reach. A
    // dense grid over the agents' bounds (cells grow when they spread far).
    float cellSize = 2.0f * maxRadius;
    while ((std::floor((maxX - minX) / cellSize) + 1.0f) * (std::floor((maxZ - minZ) / cellSize) + 1.0f) >
           static_cast<float>(std::max<std::size_t>(4 * count, 1024))) {
        cellSize *= 2.0f;
    }
    const int sizeX = static_cast<int>(std::floor((maxX - minX) / cellSize)) + 1;
    const int sizeZ = static_cast<int>(std::floor((maxZ - minZ) / cellSize)) + 1;
    // Positions lie within the bounds, so the quotients are not negative and truncation is their floor.
    _keys.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int cx = std::clamp(static_cast<int>((_bodies[i].position.x - minX) / cellSize), 0, sizeX - 1);
        const int cz = std::clamp(static_cast<int>((_bodies[i].position.z - minZ) / cellSize), 0, sizeZ - 1);
        _keys[i] = static_cast<std::int64_t>(cz) * sizeX + cx;
    }
    // Pushed in the order of a walk over the agents, each meeting the later agents of its own and its
    // neighbouring cells by cell and then by agent order, so the pushes add up the same whichever way the
    // pairs were found. The three sort keys are packed in one number each as the pairs are found (agents
    // and cells both fewer than 2^20: there are at most four cells an agent, or 1024), so the sort compares
    // plain numbers.
    _packPairs = 4 * count < (std::size_t{1} << kCodeBits);
    _pairs.clear();
    _codes.clear();
    if (count <= kFewAgents) {
        FindPairsFew(sizeX);
    } else {
        FindPairsInGrid(sizeX, sizeZ);
    }
    if (_packPairs) {
        std::sort(_codes.begin(), _codes.end());
        constexpr std::uint64_t mask = (std::uint64_t{1} << kCodeBits) - 1;
        for (const std::uint64_t code : _codes) {
            Push(static_cast<std::size_t>(code >> (2 * kCodeBits)), static_cast<std::size_t>(code & mask));
        }
        return;
    }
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
}

void NavigationSystem::FindPairsFew(int sizeX) {
    const std::size_t count = _bodies.size();
    for (std::size_t i = 0; i < count; ++i) {
        const float xi = _bodies[i].position.x;
        const float zi = _bodies[i].position.z;
        const float ri = _bodies[i].radius;
        const std::int64_t keyI = _keys[i];
        for (std::size_t j = i + 1; j < count; ++j) {
            const float reach = ri + _bodies[j].radius;
            const float dx = xi - _bodies[j].position.x;
            const float dz = zi - _bodies[j].position.z;
            if (dx * dx + dz * dz >= reach * reach) {
                continue;
            }
            const std::int64_t keyJ = _keys[j];
            const std::int64_t rows = keyI / sizeX - keyJ / sizeX;
            const std::int64_t columns = keyI % sizeX - keyJ % sizeX;
            if (rows >= -1 && rows <= 1 && columns >= -1 && columns <= 1) {
                Found(static_cast<int>(i), static_cast<int>(j), keyJ);
            }
        }
    }
}

void NavigationSystem::FindPairsInGrid(int sizeX, int sizeZ) {
    const std::size_t count = _bodies.size();
    const std::size_t cells = static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeZ);
    // Agents grouped by cell (a counting sort, agent order kept within a cell), with what the pair tests
    // read packed in that order. After the placement _cellEnd[c] is where cell c ends (and c + 1 begins).
    _cellEnd.assign(cells + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        ++_cellEnd[static_cast<std::size_t>(_keys[i]) + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) {
        _cellEnd[c + 1] += _cellEnd[c];
    }
    _order.resize(count);
    _sorted.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto e = static_cast<std::size_t>(_cellEnd[static_cast<std::size_t>(_keys[i])]++);
        _order[e] = static_cast<int>(i);
        _sorted[e] = Packed{_bodies[i].position.x, _bodies[i].position.z, _bodies[i].radius};
    }
    // Read through plain pointers: the pairs' list growing cannot move them.
    const Packed* sorted = _sorted.data();
    const int* order = _order.data();
    const std::int64_t* keys = _keys.data();
    const int* cellEnd = _cellEnd.data();
    const auto cellBegin = [&](std::int64_t key) { return key == 0 ? 0 : cellEnd[key - 1]; };
    const auto test = [&](int a, int b) {
        const Packed& p = sorted[a];
        const Packed& q = sorted[b];
        const float reach = p.radius + q.radius;
        const float dx = p.x - q.x;
        const float dz = p.z - q.z;
        return dx * dx + dz * dz < reach * reach;
    };
    const auto found = [&](int a, int b) {
        const int i = order[a];
        const int j = order[b];
        if (i < j) {
            Found(i, j, keys[j]);
        } else {
            Found(j, i, keys[i]);
        }
    };
    // Each occupied cell meets itself and the neighbours after it (the next cell of its row and the three
    // below it), so every pair of neighbouring cells is tested once.
    int begin = 0;
    const int total = static_cast<int>(count);
    while (begin < total) {
        const std::int64_t key = keys[order[begin]];
        const int end = cellEnd[key];
        const int cx = static_cast<int>(key % sizeX);
        const int cz = static_cast<int>(key / sizeX);
        const int right = cx + 1 < sizeX ? cellEnd[key + 1] : end;
        int belowBegin = 0;
        int belowEnd = 0;
        if (cz + 1 < sizeZ) {
            const std::int64_t row = key + sizeX;
            belowBegin = cellBegin(cx > 0 ? row - 1 : row);
            belowEnd = cellEnd[cx + 1 < sizeX ? row + 1 : row];
        }
        for (int a = begin; a < end; ++a) {
            for (int b = a + 1; b < right; ++b) {
                if (test(a, b)) {
                    found(a, b);
                }
            }
            for (int b = belowBegin; b < belowEnd; ++b) {
                if (test(a, b)) {
                    found(a, b);
                }
            }
        }
        begin = end;
    }
}

}  // namespace engine::nav
