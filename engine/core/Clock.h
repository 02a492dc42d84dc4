#pragma once

namespace engine {

// The frame times of one world; Time reads the current world's clock.
class Clock {
public:
    float deltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    float smoothDeltaTime() const { return _smoothDeltaTime; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float value);  // negative values become 0
    float fixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float value);  // throws std::invalid_argument unless positive
    float time() const { return _inFixedStep ? static_cast<float>(_fixedTime) : static_cast<float>(_time); }
    float fixedTime() const { return static_cast<float>(_fixedTime); }
    float unscaledTime() const { return static_cast<float>(_unscaledTime); }
    float realtimeSinceStartup() const { return static_cast<float>(_realtime); }
    int frameCount() const { return _frameCount; }
    bool inFixedStep() const { return _inFixedStep; }

    // Frame loop
    void BeginFrame(float realDt);
    // Number of fixed steps this frame, consuming the accumulator.
    int TakeFixedSteps(int maxSteps);
    void BeginFixedStep();
    void EndFixedStep();

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _smoothDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    float _fixedDeltaTime = 0.02f;
    // Sums kept in double so long runs keep their precision.
    double _time = 0.0;
    double _fixedTime = 0.0;
    double _unscaledTime = 0.0;
    double _realtime = 0.0;
    double _accumulator = 0.0;
    int _frameCount = 0;
    bool _inFixedStep = false;
};

}  // namespace engine
