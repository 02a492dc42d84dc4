#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"

namespace engine {
class World;
}

namespace engine::physics {

class Rigidbody;

// The world's bodies: made on first use as a world extension, it integrates every enabled, active,
// non-kinematic body once per fixed step (a FixedUpdate handler, so after the components' FixedUpdate), by
// the fixed dt, in creation order (see Rigidbody for one step). No collisions.
class PhysicsSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // (0, -9.81, 0) unless set.
    const glm::vec3& gravity() const { return _gravity; }
    void SetGravity(const glm::vec3& value) { _gravity = value; }

    // One integration; called by the frame loop, or by hand in tests.
    void Step(float dt);

    int bodyCount() const { return static_cast<int>(_bodies.size()) - _holes; }

    // Engine internals used by Rigidbody.
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

private:
    World& _world;
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    EventHandlerId _phaseHandler = 0;
    std::vector<Rigidbody*> _bodies;  // creation order; nullptr for removed ones until the next step
    int _holes = 0;
};

}  // namespace engine::physics
