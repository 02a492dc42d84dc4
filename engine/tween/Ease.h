#pragma once

namespace engine::tween {

// Shapes of a tween's progress over time. Every value tween starts with kDefaultEase; sequences start with
// Linear so that their parts keep their own shapes.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InBack,
    OutBack,
    InOutBack,
    InExpo,
    OutExpo,
};

// The ease of a tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back eases pull past their ends (about 10 %).
inline constexpr float kDefaultOvershoot = 1.70158f;

}  // namespace engine::tween
