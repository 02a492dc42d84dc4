#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine::ui {

// Keeps its rectangle on the device's safe area (UiSystem::safeArea): anchors at the safe area's share of
// the canvas, no offsets. Put it on a direct child of a root canvas and build the screen inside it.
class SafeAreaFitter : public engine::Component, public ILayoutController {
public:
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override {}
    bool controlsSelf() const override { return true; }
};

}  // namespace engine::ui
