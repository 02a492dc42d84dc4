#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Transform;
}

namespace engine::ui {

class Button;
class Canvas;
class Dropdown;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Builders of common UI elements, as a screen's template would lay them out. Every element is a child of
// `parent`, anchored at the parent's centre with the given size unless said otherwise; move it with its
// RectTransform. Graphics use the generated sprites of UiSprites.
class UiFactory {
public:
    // A root object with an overlay canvas scaled from the reference resolution (matching width and height
    // half and half).
    static Canvas& CreateCanvas(const std::string& name,
                                const glm::vec2& referenceResolution = {1080.0f, 1920.0f},
                                int sortingOrder = 0, float matchWidthOrHeight = 0.5f);
    static RectTransform& CreateRect(engine::Transform& parent, const std::string& name,
                                     const glm::vec2& size = {100.0f, 100.0f});
    // Anchored to the whole parent.
    static RectTransform& CreateStretched(engine::Transform& parent, const std::string& name);
    static Image& CreateImage(engine::Transform& parent, const std::string& name, const std::string& sprite,
                              const glm::vec4& color, const glm::vec2& size);
    // A sliced rounded panel.
    static Image& CreatePanel(engine::Transform& parent, const std::string& name, const glm::vec4& color,
                              const glm::vec2& size);
    static Text& CreateText(engine::Transform& parent, const std::string& name, const std::string& text,
                            int fontSize, const glm::vec4& color, const glm::vec2& size);
    // A rounded panel with a button and a centred label child named "Text".
    static Button& CreateButton(engine::Transform& parent, const std::string& name, const std::string& label,
                                const glm::vec2& size, const glm::vec4& color = {0.25f, 0.55f, 0.95f, 1.0f});
    // A bar with children "Background", "Fill Area/Fill" and, when wanted, "Handle Slide Area/Handle".
    static Slider& CreateSlider(engine::Transform& parent, const std::string& name, const glm::vec2& size,
                                bool withHandle = true);
    // A box with a check mark ("Checkmark") and a label.
    static Toggle& CreateToggle(engine::Transform& parent, const std::string& name, const std::string& label,
                                const glm::vec2& size);
    static Dropdown& CreateDropdown(engine::Transform& parent, const std::string& name,
                                    const std::vector<std::string>& options, const glm::vec2& size);
    // A scroll view: "Viewport" (masked) holding "Content" (a vertical or horizontal layout group with a
    // size fitter, anchored to the top or the left), ready for items.
    static ScrollRect& CreateScrollView(engine::Transform& parent, const std::string& name,
                                        const glm::vec2& size, bool vertical = true, float spacing = 10.0f);
};

}  // namespace engine::ui
