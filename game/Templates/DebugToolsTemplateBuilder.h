#pragma once

namespace engine {
class Transform;
}
namespace Velto::Runeclash::UI {
class DebugChangeLevels;
class ResetProgress;
class StartPanel;
}  // namespace Velto::Runeclash::UI

// The debug tools that a balance with DebugDropDownVisible shows (laid out for 1080 x 1920): in the lobby,
// "DebugLevels" at the top with the level chooser "DebugLevelDropdown" and the gift button
// "DebugGetCurrency"; in the settings, the button "ResetProgress" under the panel. Without the switch they
// destroy themselves when injected.
class DebugToolsTemplateBuilder {
public:
    static constexpr const char* kLevelsName = "DebugLevels";
    static constexpr const char* kDropdownName = "DebugLevelDropdown";
    static constexpr const char* kCurrencyButtonName = "DebugGetCurrency";
    static constexpr const char* kResetName = "ResetProgress";
    static constexpr float kItemHeight = 64.0f;

    static Velto::Runeclash::UI::DebugChangeLevels& BuildLevelsUnder(engine::Transform& lobby,
                                                                     Velto::Runeclash::UI::StartPanel& panel);
    // Below the settings panel, whose back is panelHeight tall and centred.
    static Velto::Runeclash::UI::ResetProgress& BuildResetUnder(engine::Transform& settings,
                                                                float panelHeight);
};
