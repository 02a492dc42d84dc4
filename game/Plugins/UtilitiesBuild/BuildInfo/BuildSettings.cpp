/*
 * Looks for a current world first, then loads the settings by name on each call, keeping no
 * pointer.
 */
#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildSettings.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace Velto::Utility {

BuildSettings* BuildSettings::Instance() {
    if (engine::World::TryCurrent() == nullptr) {
        return nullptr;
    }
    return engine::Resources::Load<BuildSettings>(kResourceName);
}

}  // namespace Velto::Utility
