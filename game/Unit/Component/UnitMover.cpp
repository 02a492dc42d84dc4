#include "game/Unit/Component/UnitMover.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/Unit/UnitProperties.h"

UnitMover::UnitMover(std::shared_ptr<UnitProperties> properties, engine::nav::NavMeshAgent* agent)
    : _properties(std::move(properties)), _agent(agent) {
    // Once for the object's whole life: a spawn's own move speed only sets the walk animation's speed.
    if (_agent != nullptr) {
        _agent->speed = _properties->MoveSpeed;
    }
}

void UnitMover::Move(const glm::vec3& targetPosition) {
    // SetDestination does nothing off the field; the plain settings after it change nothing it reads, so one
    // check of the field (every frame of a walk) serves both.
    if (_agent == nullptr || !_agent->SetDestination(targetPosition)) {
        return;
    }
    if (_agent->isStopped()) {
        _agent->SetIsStopped(false);
    }
    _agent->SetObstacleAvoidanceType(engine::nav::ObstacleAvoidanceType::HighQuality);
    if (_agent->avoidancePriority() != MovePriority) {
        _agent->SetAvoidancePriority(MovePriority);
    }
}

void UnitMover::StopMove() {
    if (_agent == nullptr || !_agent->isOnNavMesh() || _agent->isStopped()) {
        return;
    }
    _agent->SetIsStopped(true);
    _agent->SetAvoidancePriority(StandPriority);
    _agent->SetDestination(_agent->transform().position());
}

void UnitMover::DisableCollision() {
    if (_agent != nullptr) {
        _agent->SetObstacleAvoidanceType(engine::nav::ObstacleAvoidanceType::None);
    }
}
