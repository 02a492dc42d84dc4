#pragma once

#include <cstddef>
#include <deque>
#include <string>

// The autoplayer's watch of what moves the play on, counted in frames. Progress is a change of the game's
// state (the caller's key of what a player gains: battles started and ended, rounds, tutorial steps,
// currencies, dice), or a press on a screen (the set of screens listed) that none of the last
// kRecentPresses presses was made on. A loop between a few screens changes what is listed all the time,
// and is no progress.
class AutoplayProgress {
public:
    static constexpr std::size_t kRecentPresses = 8;

    // Progress now (a battle running, the play attached).
    void Mark(int frame) { _last = frame; }
    // The game's state key now; a change from the last one is progress.
    void State(const std::string& key, int frame);
    // A press made at `frame` on the screens `screens`.
    void Press(const std::string& screens, int frame);
    // Frames from the last progress to `frame`.
    int Since(int frame) const { return frame - _last; }

private:
    int _last = 0;
    std::string _state;
    std::deque<std::string> _recent;  // the screens of the last presses, the newest last
};
