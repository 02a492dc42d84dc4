#pragma once

#include <cstring>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"

namespace engine {

// Transform::LookRotation (with +Y up) of the last direction asked for, kept for the next ask: a unit that
// faces a standing target, or walks a straight line, asks for the same direction frame after frame. A
// direction equal bit for bit gives the stored rotation, so the result is always the one LookRotation
// gives.
class LookRotationMemo {
public:
    const glm::quat& Get(const glm::vec3& direction) {
        if (!_valid || std::memcmp(&direction, &_direction, sizeof(glm::vec3)) != 0) {
            _direction = direction;
            _rotation = Transform::LookRotation(direction);
            _valid = true;
        }
        return _rotation;
    }

private:
    glm::vec3 _direction{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _valid = false;
};

}  // namespace engine
