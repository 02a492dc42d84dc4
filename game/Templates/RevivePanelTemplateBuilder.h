#pragma once

#include "engine/core/TemplateRef.h"

namespace Velto::Runeclash::UI {
class RevivePanel;
}

// Builds the revive screen, named "Revive" and inactive: a dark shade over the battle, the title, the
// countdown ring "Ring" (a radial fill over a faint full ring) with the seconds "Timer" in its middle, the
// revive button "ReviveButton" and the close button "CloseButton" below. Its fades and countdown run in real
// time. Laid out for a 1080 x 1920 canvas.
class RevivePanelTemplateBuilder {
public:
    static constexpr const char* kName = "Revive";
    static constexpr const char* kRingName = "Ring";
    static constexpr const char* kTimerName = "Timer";
    static constexpr const char* kReviveButtonName = "ReviveButton";
    static constexpr const char* kCloseButtonName = "CloseButton";
    static constexpr int kTimerFontSize = 130;

    static engine::TemplateRef<Velto::Runeclash::UI::RevivePanel> Build();
};
