/*
 * Sets anchors, sizes and positions on rectangles, and wraps the UI factory's text and image calls
 * so that an element is created and placed in one step; captions are built on the plain label,
 * which uses the placing step.
 */
#include "game/Templates/UiTemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"

using namespace engine::ui;

RectTransform& UiTemplateParts::Place(engine::Component& component, glm::vec2 position) {
    RectTransform& rect = RectTransform::Of(component.gameObject());
    rect.SetAnchoredPosition(position);
    return rect;
}

// With the anchors in the parent's corners the size delta is added to the parent's size, so it has
// to be negative to shrink: inset 10 in a parent 400 wide gives -20 and a width of 380.
void UiTemplateParts::Stretch(RectTransform& rect, float inset) {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

Text& UiTemplateParts::Label(engine::Transform& parent, const std::string& name, const std::string& text,
                             int size, const glm::vec4& color, glm::vec2 box, glm::vec2 position) {
    Text& label = UiFactory::CreateText(parent, name, text, size, color, box);
    Place(label, position);
    return label;
}

Text& UiTemplateParts::Caption(engine::Transform& parent, const std::string& name, const std::string& text,
                               int size, const glm::vec4& color, glm::vec2 box, glm::vec2 position) {
    Text& label = Label(parent, name, text, size, color, box, position);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // Left on, the caption could catch the touches meant for the button under it.
    label.SetRaycastTarget(false);
    return label;
}

Image& UiTemplateParts::Picture(engine::Transform& parent, const std::string& name, const std::string& sprite,
                                const glm::vec4& color, glm::vec2 size, glm::vec2 position) {
    Image& image = UiFactory::CreateImage(parent, name, sprite, color, size);
    image.SetRaycastTarget(false);
    Place(image, position);
    return image;
}
