#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildInfoDisplayType.h"

namespace Velto::Utility {

// Shows the build settings' version (or version and date) on its label when it is created.
class BuildInfoLabel : public engine::Component {
public:
    void Init(engine::ui::Text* label, BuildInfoDisplayType displayType) {
        _label = label;
        _displayType = displayType;
    }

    // For version the label shows Version(), for version_date VersionAndDate(); any other value, a missing
    // label or missing build settings leave it as it is.
    void Awake() override;

private:
    engine::Ref<engine::ui::Text> _label;
    BuildInfoDisplayType _displayType = BuildInfoDisplayType::version;
};

}  // namespace Velto::Utility
