#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/LookRotationMemo.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/nav/ObstacleAvoidanceType.h"

namespace engine::nav {

// Walks its object on the flat field towards a destination along a straight line, stopping within
// stoppingDistance, and keeps clear of other avoiding agents. Agents move in the NavigationAnimation step of
// the frame, in the order they were created (see NavigationSystem). The object's transform is the agent's
// position: an object placed anywhere and then enabled starts there.
class NavMeshAgent final : public Component {
public:
    NavMeshAgent() = default;

    // Settings (authored per template).
    float speed = 3.5f;             // units per second of game time
    float stoppingDistance = 0.0f;  // arrives when this close to the destination
    float radius = 0.5f;            // avoidance radius
    float angularSpeed = 720.0f;    // degrees per second when turning to face the walk
    bool updateRotation = true;     // turns the object to face where it walks

    // On the field: enabled, active and standing within the field's bounds. Inline, as SetDestination: the
    // units ask every frame.
    bool isOnNavMesh() const {
        return _registered && IsAlive() && isActiveAndEnabled() &&
               _system->field().Contains(transform().position());
    }

    bool isStopped() const { return _isStopped; }
    // A stopped agent keeps its destination but does not walk.
    void SetIsStopped(bool value) { _isStopped = value; }

    // Sets the point to walk to; false (and nothing changes) when the agent is not on the field. A point off
    // the field is replaced by the nearest point on it.
    bool SetDestination(const glm::vec3& target) {
        if (!isOnNavMesh()) {
            return false;
        }
        _destination = _system->field().Clamp(target);
        _hasPath = true;
        return true;
    }
    const glm::vec3& destination() const { return _destination; }
    bool hasPath() const { return _hasPath; }
    // Flat distance to the destination; 0 without a path.
    float remainingDistance() const;
    // The last step's movement per second.
    const glm::vec3& velocity() const { return _velocity; }

    ObstacleAvoidanceType obstacleAvoidanceType() const { return _avoidance; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType value) { _avoidance = value; }
    bool avoids() const { return _avoidance != ObstacleAvoidanceType::None; }
    // 0 to 99; lower numbers have right of way (a lower-priority agent is not pushed by a higher one).
    int avoidancePriority() const { return _priority; }
    void SetAvoidancePriority(int value);

    // Moves the agent (and its object) to the point at once and drops its path; false when off the field.
    bool Warp(const glm::vec3& position);
    // Drops the path (the agent stands).
    void ResetPath();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class NavigationSystem;

    glm::vec3 _destination{0.0f};
    glm::vec3 _velocity{0.0f};
    ObstacleAvoidanceType _avoidance = ObstacleAvoidanceType::HighQuality;
    int _priority = 50;
    bool _isStopped = false;
    bool _hasPath = false;
    bool _registered = false;
    int _slot = -1;  // index in the system's list
    NavigationSystem* _system = nullptr;
    LookRotationMemo _facing;  // the rotation of the last walk's direction
};

}  // namespace engine::nav
