#pragma once

namespace engine::input {

// What happened to one finger.
enum class TouchPhase { Began, Moved, Ended, Canceled };

}  // namespace engine::input
