#pragma once

namespace Velto::Utility {

// The state of a round. Paused is never entered: a pause sets the manager's IsPaused flag and the round stays
// Playing.
enum class RoundState : int {
    None = 0,
    ReadyToStart = 1,
    Playing = 2,
    Paused = 3,
    Ended = 4,
};

}  // namespace Velto::Utility
