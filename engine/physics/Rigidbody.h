#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

namespace engine::physics {

class PhysicsSystem;

// A body that moves under forces, without collisions. The world's PhysicsSystem integrates it once per fixed
// step, after the components' FixedUpdate: velocity += (gravity when useGravity + summed forces / mass) × dt,
// spin += summed torques / inertia × dt, then the object's position and rotation follow velocity and spin.
// Impulses change velocity or spin at once. A kinematic body ignores gravity, forces and impulses and is not
// moved by the system (its object is moved by whoever owns it). Forces added during a step apply in the next
// integration and are then cleared. Deterministic: only the fixed dt is read.
class Rigidbody : public engine::Component {
public:
    Rigidbody() = default;

    float mass() const { return _mass; }
    // Throws std::invalid_argument unless positive and finite.
    void SetMass(float value);
    // The moment of inertia about any axis through the object (kg·m²), 1 unless set.
    float inertia() const { return _inertia; }
    // Throws std::invalid_argument unless positive and finite.
    void SetInertia(float value);

    const glm::vec3& velocity() const { return _velocity; }
    void SetVelocity(const glm::vec3& value) { _velocity = value; }
    // Radians per second about the world axes.
    const glm::vec3& angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const glm::vec3& value) { _angularVelocity = value; }

    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool value) { _useGravity = value; }
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value);

    // Stops the body where it is: velocity and spin become zero and the forces and torques gathered for the
    // next integration are dropped (a pooled body reused from rest, a drop started afresh). Gravity still
    // applies from the next step.
    void ResetVelocity();

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    void Awake() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;

    float _mass = 1.0f;
    float _inertia = 1.0f;
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    bool _useGravity = true;
    bool _isKinematic = false;
    // Accelerations gathered for the next integration.
    glm::vec3 _pendingAcceleration{0.0f};
    glm::vec3 _pendingAngularAcceleration{0.0f};
    PhysicsSystem* _system = nullptr;
    int _slot = -1;
};

}  // namespace engine::physics
