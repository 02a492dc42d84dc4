/*
 * Changes an agent's state between steps, while NavigationSystem does the walking from the fields
 * set here. Warp and OnEnable also tell the system that positions changed.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine::nav {

float NavMeshAgent::remainingDistance() const {
    if (!_hasPath) {
        return 0.0f;
    }
    const glm::vec3 position = transform().position();
    const float dx = _destination.x - position.x;
    const float dz = _destination.z - position.z;
    return std::sqrt(dx * dx + dz * dz);
}

void NavMeshAgent::SetAvoidancePriority(int value) {
    _priority = std::clamp(value, 0, 99);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavigationSystem& system = gameObject().world().Extension<NavigationSystem>();
    if (!system.field().Contains(position)) {
        return false;
    }
    // The object moves first because ResetPath copies its position into the destination.
    transform().SetPosition(position);
    ResetPath();
    system.NotePositionsChanged();
    return true;
}

void NavMeshAgent::ResetPath() {
    _hasPath = false;
    _velocity = glm::vec3(0.0f);
    _destination = transform().position();
}

void NavMeshAgent::Awake() {
    // Registering appends to the system's list, so the order of these calls is the walking order.
    gameObject().world().Extension<NavigationSystem>().Register(*this);
}

void NavMeshAgent::OnEnable() {
    // An agent switched on (a pooled object handed out) starts where its object stands.
    ResetPath();
    _isStopped = false;
    // _system is null until Awake has registered the agent.
    if (_registered) {
        _system->NotePositionsChanged();
    }
}

void NavMeshAgent::OnDestroy() {
    // The system clears this flag when it is destroyed first, so its pointer is not used
    // afterwards.
    if (_registered) {
        _system->Unregister(*this);
    }
}

}  // namespace engine::nav
