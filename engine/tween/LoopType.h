#pragma once

namespace engine::tween {

// How a tween with several loops starts its next loop.
enum class LoopType {
    Restart,  // jumps back to the start
    Yoyo,     // plays the next loop backwards, then forwards again
};

}  // namespace engine::tween
