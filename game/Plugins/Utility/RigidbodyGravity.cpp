/*
 * The force is worked out once, on awakening, and the same vector is added in each fixed step, so
 * later writes to _gravity or _direction change nothing until Awake runs again.
 */
#include "game/Plugins/Utility/RigidbodyGravity.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace Velto::Utility {

void RigidbodyGravity::Awake() {
    _rb = GetComponent<engine::physics::Rigidbody>();
    if (_rb == nullptr) {
        throw std::logic_error("RigidbodyGravity on '" + gameObject().name() +
                               "' needs a Rigidbody on the same object");
    }
    const float length = glm::length(_direction);
    // With the defaults, unit is (0, 1, 0) and the force (0, -9.8, 0).
    const glm::vec3 unit = length > 1e-5f ? _direction / length : glm::vec3(0.0f);
    _cachedValue = unit * _gravity;
}

void RigidbodyGravity::FixedUpdate() {
    if (engine::physics::Rigidbody* body = _rb.Get()) {
        body->AddForce(_cachedValue);
    }
}

}  // namespace Velto::Utility
