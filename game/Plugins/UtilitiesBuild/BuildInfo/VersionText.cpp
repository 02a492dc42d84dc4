/*
 * Copies the application's version into the Text beside it once, in Awake; without a Text it does
 * nothing.
 */
#include "game/Plugins/UtilitiesBuild/BuildInfo/VersionText.h"

#include "engine/ui/Text.h"
#include "game/Core/ApplicationInfo.h"

namespace Velto::Utility {

void VersionText::Awake() {
    if (auto* text = GetComponent<engine::ui::Text>()) {
        text->SetText(ApplicationInfo::Current().version());
    }
}

}  // namespace Velto::Utility
