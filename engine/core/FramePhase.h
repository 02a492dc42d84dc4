#pragma once

namespace engine {

// The steps of one frame that modules can hook into (see World.h for the whole order).
enum class FramePhase {
    Input,
    FixedUpdate,
    Update,
    TaskContinuations,
    Tweens,
    LateUpdate,
    NavigationAnimation,
    EndOfFrame,
    Render,
};

}  // namespace engine
