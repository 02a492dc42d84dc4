#pragma once

#include <type_traits>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine::input {

// The value of an action or one of its controls. Buttons carry their level in x; vectors both components.
// Read as float: a button's level, a vector's length. As glm::vec2: the value itself. As bool: whether the
// float reading reaches the press point.
struct InputValue {
    glm::vec2 vector{0.0f};
    bool isVector = false;
    float pressPoint = 0.5f;

    float Magnitude() const { return isVector ? glm::length(vector) : vector.x; }

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, glm::vec2>) {
            return vector;
        } else if constexpr (std::is_same_v<T, float>) {
            return Magnitude();
        } else if constexpr (std::is_same_v<T, bool>) {
            return Magnitude() >= pressPoint;
        } else {
            static_assert(std::is_same_v<T, float>, "input values read as float, glm::vec2 or bool");
            return T{};
        }
    }
};

}  // namespace engine::input
