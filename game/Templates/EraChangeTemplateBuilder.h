#pragma once

#include "game/Templates/EraScreensLayout.h"

namespace engine {
class Transform;
}
namespace Velto::Runeclash::UI {
class TransitionAge;
class WindowUnitsEvolution;
}  // namespace Velto::Runeclash::UI

// Builds the era change (laid out for 1080 x 1920): the hidden screen "TransitionAge" (the era's name "Name",
// two tower slots "Slot0" in the middle and "Slot1" off to the right, each with "Tower", "People" and
// "Description", the lock "Lock" with its "Shackle", and the "Continue" button), and the "NEW AGE" window
// "UnitsEvolution" (invisible until shown: "Name", "Tower", the rows under "Rows", its "Close" button).
class EraChangeTemplateBuilder {
public:
    static constexpr const char* kScreenName = "TransitionAge";
    static constexpr const char* kWindowName = "UnitsEvolution";
    static constexpr const char* kContinueName = "Continue";
    static constexpr const char* kCloseName = "Close";
    static constexpr const char* kRowName = "TransitionRow";

    // The window first (it is drawn above the screen), then the screen, both under parent.
    static Velto::Runeclash::UI::TransitionAge& BuildUnder(engine::Transform& parent,
                                                           const EraScreensLayout& layout);
};
