#pragma once

namespace engine {

// The current world's clock. Game time = real time * timeScale. Inside a fixed step, deltaTime is the fixed
// step and time the fixed-step time. Throws std::logic_error when no world exists.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float timeScale();
    static void SetTimeScale(float value);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    static float time();
    static float fixedTime();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static int frameCount();
};

}  // namespace engine
