#pragma once

#include <ostream>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
class UiSystem;
}  // namespace engine::ui

namespace Velto::Runeclash::UI {

// The screens' printed rectangles ("x y width height") as a screenshot of the window shows them: whole
// pixels from the top-left corner, scaled from the canvas to the window. A window size of zero means the
// canvas's own. The layout is brought up to date first, so the rectangles are this frame's.
class ReportRects {
public:
    ReportRects(engine::ui::UiSystem& ui, glm::vec2 windowSize);

    void Print(std::ostream& out, const engine::ui::RectTransform& rect) const;
    void Print(std::ostream& out, engine::GameObject& object) const;

private:
    glm::vec2 _screen{};
    glm::vec2 _scale{1.0f, 1.0f};
};

}  // namespace Velto::Runeclash::UI
