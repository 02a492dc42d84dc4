#pragma once

#include <string>

#include "game/Core/RuntimePlatform.h"

namespace engine {
class World;
}

// What the application knows about itself and its device, one per world (world.Extension): its version
// (the project's version unless set), the platform (the desktop's own unless set, so tests can stand on a
// phone) and the screen's sleep time-out, which goes on to the world's engine::platform::ScreenSaver for
// the application to apply: never sleeping keeps the screen saver off, any other time-out lets the
// system's own setting apply.
class ApplicationInfo {
public:
    // Screen sleep time-outs.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    ApplicationInfo();

    // The current world's; throws std::logic_error without a world.
    static ApplicationInfo& Current();

    const std::string& version() const { return _version; }
    void SetVersion(std::string value) { _version = std::move(value); }
    RuntimePlatform platform() const { return _platform; }
    void SetPlatform(RuntimePlatform value) { _platform = value; }
    int sleepTimeout() const { return _sleepTimeout; }
    // Also asks the current world's screen saver (when a world is current) to follow the time-out.
    void SetSleepTimeout(int value);

private:
    std::string _version;
    RuntimePlatform _platform;
    int _sleepTimeout = kSystemSetting;
};
