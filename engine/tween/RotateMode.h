#pragma once

namespace engine::tween {

// How a rotation tween reads its Euler angles (degrees).
enum class RotateMode {
    Shortest,   // to the given orientation the short way round
    Beyond360,  // from the current angles to the given ones literally, so 720 on an axis turns twice
    AddLocal,   // by the given angles about the object's own axes, on top of its rotation at the start
    AddWorld,   // by the given angles about the world (or parent) axes
};

}  // namespace engine::tween
