/*
 * Holds a body's motion state and turns forces and torques into changes of it. Continuous modes
 * add to pending accelerations, which PhysicsSystem::Step applies and clears; instantaneous modes
 * change velocity or spin directly. Awake joins the world's system and OnDestroy leaves it.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine::physics {

namespace {

void CheckPositive(float value, const char* what) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too; isfinite then catches infinity. Mass and inertia are divisors, so zero must never be
    // stored.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        throw std::invalid_argument(std::string("Rigidbody ") + what + " must be positive and finite, not " +
                                    std::to_string(value));
    }
}

}  // namespace

void Rigidbody::SetMass(float value) {
    CheckPositive(value, "mass");
    _mass = value;
}

void Rigidbody::SetInertia(float value) {
    CheckPositive(value, "inertia");
    _inertia = value;
}

void Rigidbody::SetIsKinematic(bool value) {
    _isKinematic = value;
    if (value) {
        // Forces gathered earlier would otherwise act once the body stops being kinematic.
        // Velocity and spin are kept, and motion resumes with them.
        _pendingAcceleration = glm::vec3(0.0f);
        _pendingAngularAcceleration = glm::vec3(0.0f);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_isKinematic) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            // Divides by the mass at the time of the call, so a later SetMass does not alter it. A
            // force of 10 on mass 2 adds 5 here, which is 0.1 of velocity after a step of 0.02;
            // the same value as an Impulse adds 5 at once.
            _pendingAcceleration += force / _mass;
            break;
        case ForceMode::Acceleration:
            _pendingAcceleration += force;
            break;
        case ForceMode::Impulse:
            _velocity += force / _mass;
            break;
        case ForceMode::VelocityChange:
            _velocity += force;
            break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (_isKinematic) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            // Inertia is a single number, so a torque turns the body equally readily about every
            // axis.
            _pendingAngularAcceleration += torque / _inertia;
            break;
        case ForceMode::Acceleration:
            _pendingAngularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            _angularVelocity += torque / _inertia;
            break;
        case ForceMode::VelocityChange:
            _angularVelocity += torque;
            break;
    }
}

void Rigidbody::Awake() {
    gameObject().world().Extension<PhysicsSystem>().Register(*this);
}

void Rigidbody::OnDestroy() {
    // Null when Awake never ran or the system was destroyed first.
    if (_system != nullptr) {
        _system->Unregister(*this);
    }
}

void Rigidbody::ResetVelocity() {
    _velocity = glm::vec3(0.0f);
    _angularVelocity = glm::vec3(0.0f);
    _pendingAcceleration = glm::vec3(0.0f);
    _pendingAngularAcceleration = glm::vec3(0.0f);
}

}  // namespace engine::physics
