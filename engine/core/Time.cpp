/*
 * Static access to game time: each function finds the current world's clock and forwards one call
 * to it. Nothing is stored here, so both setters act on that world's clock.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

namespace {
// Looked up afresh on each call; a kept reference would miss a change of current world.
Clock& Current() {
    return World::Current().GetClock();
}
}  // namespace

float Time::deltaTime() {
    return Current().deltaTime();
}
float Time::unscaledDeltaTime() {
    return Current().unscaledDeltaTime();
}
float Time::smoothDeltaTime() {
    return Current().smoothDeltaTime();
}
float Time::timeScale() {
    return Current().timeScale();
}
void Time::SetTimeScale(float value) {
    Current().SetTimeScale(value);
}
float Time::fixedDeltaTime() {
    return Current().fixedDeltaTime();
}
void Time::SetFixedDeltaTime(float value) {
    Current().SetFixedDeltaTime(value);
}
float Time::time() {
    return Current().time();
}
float Time::fixedTime() {
    return Current().fixedTime();
}
float Time::unscaledTime() {
    return Current().unscaledTime();
}
float Time::realtimeSinceStartup() {
    return Current().realtimeSinceStartup();
}
int Time::frameCount() {
    return Current().frameCount();
}

}  // namespace engine
