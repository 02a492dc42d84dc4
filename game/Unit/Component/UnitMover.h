#pragma once

#include <memory>

#include <glm/vec3.hpp>

namespace engine::nav {
class NavMeshAgent;
}

class UnitProperties;

// Drives a unit's navigation agent. The agent's speed is set once, from the properties at construction (the
// template's own statistics); walking units get right of way over standing ones (priority 49 over 50).
class UnitMover {
public:
    static constexpr int StandPriority = 50;
    static constexpr int MovePriority = 49;

    UnitMover(std::shared_ptr<UnitProperties> properties, engine::nav::NavMeshAgent* agent);

    // Nothing off the field; otherwise resumes the agent, avoidance on, priority 49, destination set.
    void Move(const glm::vec3& targetPosition);
    // Only on the field and while walking: stops the agent, priority 50, destination its own position.
    void StopMove();
    // Avoidance off (a dying unit no longer pushes or is pushed).
    void DisableCollision();

    engine::nav::NavMeshAgent* Agent() const { return _agent; }

private:
    std::shared_ptr<UnitProperties> _properties;
    engine::nav::NavMeshAgent* _agent;
};
