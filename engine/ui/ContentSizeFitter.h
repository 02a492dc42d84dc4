#pragma once

#include "engine/core/Component.h"
#include "engine/ui/FitMode.h"
#include "engine/ui/ILayoutController.h"

namespace engine::ui {

// Sizes its own rectangle to what the layout elements on its object want (a layout group's children, a
// text), along each axis as told; the pivot stays put, so the rectangle grows away from it.
class ContentSizeFitter : public engine::Component, public ILayoutController {
public:
    FitMode horizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode value) { _horizontal = value; }
    FitMode verticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode value) { _vertical = value; }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool controlsSelf() const override { return true; }

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace engine::ui
