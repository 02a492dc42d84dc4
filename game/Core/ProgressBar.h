#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// A filled line that shows a target value from 0 to 1. ChangeValue jumps there; ChangeSmoothValue lets the
// line ease there, fast at first (maxSpeedFill of the bar per second) and slowing towards minSpeedFill near
// the target, on the smoothed frame time.
class ProgressBar : public engine::Component {
public:
    void Init(engine::ui::Image* progressLine) { _progressLine = progressLine; }
    engine::ui::Image* progressLine() const { return _progressLine.Get(); }

    void SetSpeeds(float maxSpeedFill, float minSpeedFill) {
        _maxSpeedFill = maxSpeedFill;
        _minSpeedFill = minSpeedFill;
    }

    // The previous target becomes the initial value, the target becomes value, and the fill is set to it.
    void ChangeValue(float value);
    // The same without touching the fill.
    void ChangeSmoothValue(float value);

    float currentValue() const { return _currentValue; }
    float initialValue() const { return _initialValue; }
    // The line's fill now (0 without a line).
    float fill() const;

    void Update() override;

private:
    engine::Ref<engine::ui::Image> _progressLine;
    float _maxSpeedFill = 0.5f;
    float _minSpeedFill = 0.03f;
    float _currentValue = 0.0f;
    float _initialValue = 0.0f;
};
