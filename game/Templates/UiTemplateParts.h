#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Component;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

// The small steps every screen's template builder repeats when it lays out its rectangles, labels and
// pictures.
class UiTemplateParts {
public:
    // Moves the component's rectangle to `position` (anchored position) and returns it.
    static engine::ui::RectTransform& Place(engine::Component& component, glm::vec2 position);
    // Fills the parent, `inset` short of each edge.
    static void Stretch(engine::ui::RectTransform& rect, float inset = 0.0f);
    static engine::ui::Text& Label(engine::Transform& parent, const std::string& name,
                                   const std::string& text, int size, const glm::vec4& color, glm::vec2 box,
                                   glm::vec2 position);
    // A label centred in its box that takes no touches (a caption over a button or a picture).
    static engine::ui::Text& Caption(engine::Transform& parent, const std::string& name,
                                     const std::string& text, int size, const glm::vec4& color, glm::vec2 box,
                                     glm::vec2 position);
    // An image that takes no touches (decoration over or under buttons).
    static engine::ui::Image& Picture(engine::Transform& parent, const std::string& name,
                                      const std::string& sprite, const glm::vec4& color, glm::vec2 size,
                                      glm::vec2 position);
};
