#pragma once

namespace engine::physics {

// How Rigidbody::AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,           // mass-scaled, spread over the next fixed step (newtons; newton-metres)
    Acceleration,    // like Force, without the mass
    Impulse,         // mass-scaled, at once (newton-seconds)
    VelocityChange,  // like Impulse, without the mass
};

}  // namespace engine::physics
