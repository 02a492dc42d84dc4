#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::physics {
class Rigidbody;
}

namespace Velto::Utility {

// Its own gravity for a physics body: when the component is made, the force = the unit of _direction (the
// zero vector when _direction is 1e-5 long or less) × _gravity; every fixed step adds that force to the
// body (a force, so a heavier body falls slower). Needs a Rigidbody on its object.
class RigidbodyGravity : public engine::Component {
public:
    RigidbodyGravity() = default;

    // Authored (before the object awakes); the force is fixed from them when it does.
    float _gravity = -9.8f;
    glm::vec3 _direction{0.0f, 1.0f, 0.0f};

    const glm::vec3& CachedValue() const { return _cachedValue; }

    // Throws std::logic_error when the object has no Rigidbody.
    void Awake() override;
    void FixedUpdate() override;

private:
    glm::vec3 _cachedValue{0.0f};
    engine::Ref<engine::physics::Rigidbody> _rb;
};

}  // namespace Velto::Utility
