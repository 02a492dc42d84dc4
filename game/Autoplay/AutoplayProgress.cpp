/*
 * Moves the frame of last progress forward when the state key changes or a press is made on
 * screens not among the recent ones.
 */
#include "game/Autoplay/AutoplayProgress.h"

#include <algorithm>

void AutoplayProgress::State(const std::string& key, int frame) {
    if (key != _state) {
        _state = key;
        _last = frame;
    }
}

void AutoplayProgress::Press(const std::string& screens, int frame) {
    if (std::find(_recent.begin(), _recent.end(), screens) == _recent.end()) {
        _last = frame;
    }
    _recent.push_back(screens);
    if (_recent.size() > kRecentPresses) {
        _recent.pop_front();
    }
}
