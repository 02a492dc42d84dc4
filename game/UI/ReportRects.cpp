/*
 * Prints UI rectangles as left, top, width and height in window pixels, measured from the top
 * left. The constructor fixes the scale; Print reads each rectangle when called.
 */
#include "game/UI/ReportRects.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Velto::Runeclash::UI {

ReportRects::ReportRects(engine::ui::UiSystem& ui, glm::vec2 windowSize) {
    ui.UpdateLayout();
    _screen = ui.screenSize();
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) {
        windowSize = _screen;
    }
    _scale = {_screen.x > 0.0f ? windowSize.x / _screen.x : 1.0f,
              _screen.y > 0.0f ? windowSize.y / _screen.y : 1.0f};
}

void ReportRects::Print(std::ostream& out, const engine::ui::RectTransform& rect) const {
    const engine::render::Rect box = rect.screenRect();
    // Screen y grows upwards, so the top is the height minus yMax: with height 1920, yMax 150 and
    // scale 0.5 it prints 885.
    out << std::lround(box.x * _scale.x) << " " << std::lround((_screen.y - box.yMax()) * _scale.y) << " "
        << std::lround(box.width * _scale.x) << " " << std::lround(box.height * _scale.y);
}

void ReportRects::Print(std::ostream& out, engine::GameObject& object) const {
    Print(out, engine::ui::RectTransform::Of(object));
}

}  // namespace Velto::Runeclash::UI
