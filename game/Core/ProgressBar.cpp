/*
 * Moves an image's fill towards a stored target a little each frame, slowing as more of the way is
 * covered. The setters record where the change starts and ends; Update reads the current fill back
 * from the image, so the image itself holds the progress of the movement.
 */
#include "game/Core/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

void ProgressBar::ChangeValue(float value) {
    ChangeSmoothValue(value);
    if (engine::ui::Image* line = _progressLine.Get()) {
        line->SetFillAmount(value);
    }
}

void ProgressBar::ChangeSmoothValue(float value) {
    _initialValue = _currentValue;
    _currentValue = value;
}

float ProgressBar::fill() const {
    const engine::ui::Image* line = _progressLine.Get();
    return line != nullptr ? line->fillAmount() : 0.0f;
}

void ProgressBar::Update() {
    engine::ui::Image* line = _progressLine.Get();
    if (line == nullptr) {
        return;
    }
    const float fill = line->fillAmount();
    // The fill is clamped to [0, 1], so a target outside that range counts as its nearest end.
    const float target = std::clamp(_currentValue, 0.0f, 1.0f);
    if (fill == target) {
        return;
    }
    const float span = _currentValue - _initialValue;
    // Share of the way covered, with a zero span kept out of the division. From 0 to 1 at the
    // default speeds, a fill of 0.5 gives t = 0.5 and a speed of 0.265 per second.
    const float t = span == 0.0f ? 0.0f : std::clamp((fill - _initialValue) / span, 0.0f, 1.0f);
    const float speed = _maxSpeedFill + t * (_minSpeedFill - _maxSpeedFill);
    const float step = speed * engine::Time::smoothDeltaTime();
    const float next = target > fill ? std::min(fill + step, target) : std::max(fill - step, target);
    line->SetFillAmount(next);
}
