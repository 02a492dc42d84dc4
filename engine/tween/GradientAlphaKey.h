#pragma once

namespace engine {

// An opacity in [0, 1] at a time in [0, 1] of a Gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

}  // namespace engine
