/*
 * Advances the world's rigid bodies by one fixed step, driven by a FixedUpdate handler that lives
 * as long as the system. Bodies register themselves and remember their slot in the list; removal
 * only empties the slot, and the next Step closes the gaps before integrating. Each body's
 * gathered accelerations become velocity, and velocity then moves its transform.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

PhysicsSystem::PhysicsSystem(World& world) : _world(world) {
    _phaseHandler =
        world.AddPhaseHandler(FramePhase::FixedUpdate, [this] { Step(_world.GetClock().fixedDeltaTime()); });
}

PhysicsSystem::~PhysicsSystem() {
    _world.RemovePhaseHandler(FramePhase::FixedUpdate, _phaseHandler);
    // Bodies may outlive the system; with the link cleared, their OnDestroy does not call into it.
    for (Rigidbody* body : _bodies) {
        if (body != nullptr) {
            body->_system = nullptr;
            body->_slot = -1;
        }
    }
}

void PhysicsSystem::Register(Rigidbody& body) {
    if (body._system != nullptr) {
        return;
    }
    body._system = this;
    body._slot = static_cast<int>(_bodies.size());
    _bodies.push_back(&body);
}

void PhysicsSystem::Unregister(Rigidbody& body) {
    if (body._system != this) {
        return;
    }
    // Erasing here would shift later bodies, making their slots wrong and upsetting a Step in
    // progress.
    _bodies[static_cast<std::size_t>(body._slot)] = nullptr;
    ++_holes;
    body._system = nullptr;
    body._slot = -1;
}

void PhysicsSystem::Step(float dt) {
    if (_holes > 0) {
        // Keeps creation order, but moves bodies forward, so each slot is written again: with slot
        // 1 of 0, 1, 2 empty, the body at 2 becomes 1.
        std::erase(_bodies, nullptr);
        _holes = 0;
        for (std::size_t i = 0; i < _bodies.size(); ++i) {
            _bodies[i]->_slot = static_cast<int>(i);
        }
    }
    // By index: a body made during the step (by a moved object's owner, say) joins at the end.
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        Rigidbody* body = _bodies[i];
        if (body == nullptr || !body->isActiveAndEnabled() || body->_isKinematic) {
            continue;
        }
        glm::vec3 acceleration = body->_pendingAcceleration;
        if (body->_useGravity) {
            acceleration += _gravity;
        }
        // Velocity changes before position, so the new velocity already counts in this step: from
        // rest, with gravity -9.81 and dt 0.02, it becomes -0.1962 and the body drops 0.003924.
        body->_velocity += acceleration * dt;
        body->_angularVelocity += body->_pendingAngularAcceleration * dt;
        body->_pendingAcceleration = glm::vec3(0.0f);
        body->_pendingAngularAcceleration = glm::vec3(0.0f);

        Transform& transform = body->transform();
        transform.SetPosition(transform.position() + body->_velocity * dt);
        const float speed = glm::length(body->_angularVelocity);
        // Without spin there is no axis, and the division would be by zero.
        if (speed > 0.0f) {
            const glm::quat turn = glm::angleAxis(speed * dt, body->_angularVelocity / speed);
            // Multiplying the turn on the left applies it about the world axes; normalizing stops
            // rounding errors from building up over many steps.
            transform.SetRotation(glm::normalize(turn * transform.rotation()));
        }
    }
}

}  // namespace engine::physics
