/*
 * Fills the label once, in Awake, so Init must have set the label and display type before then.
 */
#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildInfoLabel.h"

#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildSettings.h"

namespace Velto::Utility {

void BuildInfoLabel::Awake() {
    engine::ui::Text* label = _label.Get();
    const BuildSettings* settings = BuildSettings::Instance();
    // Instance() gives null without a world, and the label then keeps its text.
    if (label == nullptr || settings == nullptr) {
        return;
    }
    switch (_displayType) {
        case BuildInfoDisplayType::version:
            label->SetText(settings->Version.Version());
            break;
        case BuildInfoDisplayType::version_date:
            label->SetText(settings->Version.VersionAndDate());
            break;
    }
}

}  // namespace Velto::Utility
