#pragma once

#include "game/Templates/EraScreensLayout.h"

namespace engine {
class Transform;
}
namespace Velto::Runeclash::UI {
class SettingsPanel;
}

// Builds the settings screen "Settings" (hidden, stretched over its parent, laid out for 1080 x 1920): one
// row per authored settings row, named after its key, top to bottom: a slider row holds "<key>Slider" (its
// sliced track filling up to the value), a toggle row the switch "<key>Switch" with its "Handle" and the
// labels "Off" and "On"; then the "Close" button and the version text "Version". The screen fades in and out
// in real time.
class SettingsTemplateBuilder {
public:
    static constexpr const char* kName = "Settings";
    static constexpr const char* kCloseName = "Close";
    static constexpr const char* kSliderName = "Slider";
    static constexpr const char* kSwitchName = "Switch";
    static constexpr float kFadeSeconds = 0.25f;

    static Velto::Runeclash::UI::SettingsPanel& BuildUnder(engine::Transform& parent,
                                                           const EraScreensLayout& layout);
};
