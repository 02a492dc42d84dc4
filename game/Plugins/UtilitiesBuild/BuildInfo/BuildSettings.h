#pragma once

#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildInfo.h"

namespace Velto::Utility {

// The build's information, an asset of the resources under "build_settings". The resources keep it, so every
// use finds the one that is there now (a new world, or a replaced asset, is never missed).
class BuildSettings {
public:
    static constexpr const char* kResourceName = "build_settings";

    BuildInfo Version;

    // The asset; nullptr without a world or when the resources hold none.
    static BuildSettings* Instance();
};

}  // namespace Velto::Utility
