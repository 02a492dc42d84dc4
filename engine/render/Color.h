#pragma once

#include <glm/vec4.hpp>

namespace engine::render {

// Linear RGBA, each channel 0 to 1.
using Color = glm::vec4;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine::render
