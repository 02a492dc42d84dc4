#pragma once

#include <string_view>

namespace engine::input {

// How a button-like action turns the rise and fall of its control into phases. Written in bindings and
// actions as "Press(behavior=2)", "Hold", "Hold(duration=0.5)", "Tap", "Tap(duration=0.1)".
// - None: press: started, performed; release: canceled.
// - Press, behavior 0 (press only): press: started, performed; release: canceled.
//   behavior 1 (release only): press: started; release: performed.
//   behavior 2 (press and release): press: started, performed; release: performed again.
// - Hold: press: started; held for the duration (real time): performed; a release before that: canceled,
//   after it: canceled.
// - Tap: press: started; a release within the duration: performed; still held after it: canceled.
// Times are real time, as the frames see it.
struct InputInteraction {
    enum class Kind { None, Press, Hold, Tap };

    Kind kind = Kind::None;
    int behavior = 0;       // Press
    float duration = 0.0f;  // Hold and Tap
    float pressPoint = 0.5f;

    static constexpr float kDefaultHoldTime = 0.4f;
    static constexpr float kDefaultTapTime = 0.2f;

    // The first interaction of a comma-separated list; None for an empty text. Throws std::invalid_argument
    // with "Unknown input interaction '<name>'" for an unknown name.
    static InputInteraction Parse(std::string_view text);
};

}  // namespace engine::input
