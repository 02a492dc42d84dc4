/*
 * Starts each instance from the version and platform fixed at build time, and passes a changed
 * sleep time-out on to the current world's screen saver.
 */
#include "game/Core/ApplicationInfo.h"

#include "engine/core/World.h"
#include "engine/platform/ScreenSaver.h"

#ifndef RUNECLASH_VERSION
#define RUNECLASH_VERSION "0.0"
#endif

namespace {

RuntimePlatform BuildPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

}  // namespace

ApplicationInfo::ApplicationInfo() : _version(RUNECLASH_VERSION), _platform(BuildPlatform()) {}

ApplicationInfo& ApplicationInfo::Current() {
    return engine::World::Current().Extension<ApplicationInfo>();
}

void ApplicationInfo::SetSleepTimeout(int value) {
    _sleepTimeout = value;
    // The value is stored above even when no world is current; only the forwarding is skipped
    // then.
    if (engine::World* world = engine::World::TryCurrent()) {
        world->Extension<engine::platform::ScreenSaver>().SetAllowed(value != kNeverSleep);
    }
}
