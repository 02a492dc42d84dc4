#pragma once

#include <string>

namespace Velto::Utility {

// Build information: times are automation dates (days since 30 December 1899).
class BuildInfo {
public:
    double iosBuildTime = 0.0;
    std::string iosBuildNumber;
    double androidBuildTime = 0.0;
    int androidBuildNumber = 0;
    std::string DataInUse = "Sheet id is not initialized yet";
};

}  // namespace Velto::Utility
