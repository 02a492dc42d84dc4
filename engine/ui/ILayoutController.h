#pragma once

namespace engine::ui {

// Sets rectangles in the layout pass, parents before children, width before height. Self controllers (a
// size fitter, the safe area) size their own rectangle and run before the object's other controllers.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool controlsSelf() const { return false; }
};

}  // namespace engine::ui
