#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "game/CoreTutorial/IPayload.h"

namespace CoreTutorial {

// The hole a step wants: its picture (empty keeps the current one) and size (zero keeps the current one).
struct PayloadMask final : IPayload {
    PayloadMask() = default;
    PayloadMask(std::string spriteMask, glm::vec2 size) : SpriteMask(std::move(spriteMask)), Size(size) {}

    std::string SpriteMask;
    glm::vec2 Size{0.0f};
};

}  // namespace CoreTutorial
