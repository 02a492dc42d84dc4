/*
 * Joins the application's version with the build number, time and data label. Number and time both
 * choose their platform through OnAndroid() at each call, so one text never mixes the two.
 */
#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildInfo.h"

#include "game/Core/ApplicationInfo.h"

namespace Velto::Utility {

namespace {

bool OnAndroid() {
    return ApplicationInfo::Current().platform() == RuntimePlatform::Android;
}

}  // namespace

std::string BuildInfo::Version() const {
    return ApplicationInfo::Current().version() + "-" + BuildNumber();
}

std::string BuildInfo::BuildNumber() const {
    // The Android number is an integer and needs converting; the iOS one is already text.
    return OnAndroid() ? std::to_string(androidBuildNumber) : iosBuildNumber;
}

BuildDateTime BuildInfo::BuildTime() const {
    return BuildDateTime::FromOADate(OnAndroid() ? androidBuildTime : iosBuildTime);
}

std::string BuildInfo::VersionAndDate() const {
    return Version() + " " + BuildTime().Format(kTimeFormat);
}

std::string BuildInfo::VersionFull() const {
    return Version() + "-" + DataInUse + "-" + BuildTime().Format(kTimeFormat);
}

}  // namespace Velto::Utility
