#pragma once

#include <string>

#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildDateTime.h"

namespace Velto::Utility {

// Build information: times are automation dates (days since 30 December 1899). The texts put the
// application's version in front (ApplicationInfo) and pick the number and time of the platform it runs on:
// the Android ones on Android, the iOS ones elsewhere.
class BuildInfo {
public:
    double iosBuildTime = 0.0;
    std::string iosBuildNumber;
    double androidBuildTime = 0.0;
    int androidBuildNumber = 0;
    std::string DataInUse = "Sheet id is not initialized yet";

    // "<version>-<build number>".
    std::string Version() const;
    std::string BuildNumber() const;
    BuildDateTime BuildTime() const;
    // "<version>-<build number> <yy-MM-dd-h-mm>".
    std::string VersionAndDate() const;
    // "<version>-<build number>-<data in use>-<yy-MM-dd-h-mm>".
    std::string VersionFull() const;

    static constexpr const char* kTimeFormat = "yy-MM-dd-h-mm";
};

}  // namespace Velto::Utility
