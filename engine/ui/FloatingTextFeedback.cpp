/*
 * Floats short-lived texts over a container rectangle. PlayAt turns a world point into a start
 * spot, takes an instance from the pool and draws it at t = 0; Advance then ages the live
 * instances and redraws them until they end. The `live` flag is the shared state: it marks what
 * Advance moves, and clearing it hands the instance back to the pool.
 */
#include "engine/ui/FloatingTextFeedback.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine::ui {

// Reuses an instance only if its text still exists, otherwise builds a new one. The caller must
// have checked `container`, and must not keep the reference over another call, since push_back may
// move the vector's elements.
FloatingTextFeedback::Instance& FloatingTextFeedback::Take() {
    for (Instance& instance : _instances) {
        if (!instance.live && instance.text.Get() != nullptr) {
            return instance;
        }
    }
    RectTransform& parent = *container;
    Text& text =
        UiFactory::CreateText(parent.transform(), "FloatingText", "", fontSize, color, {320.0f, 64.0f});
    text.rectTransform().SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    text.SetAlignment(TextAnchor::MiddleCenter);
    // The icon is a child of the text, so it moves and hides with it.
    Image& image = UiFactory::CreateImage(text.transform(), "Icon", "", glm::vec4(1.0f), {48.0f, 48.0f});
    image.rectTransform().SetAnchors(glm::vec2(0.0f, 0.5f), glm::vec2(0.0f, 0.5f));
    image.rectTransform().SetAnchoredPosition(glm::vec2(80.0f, 0.0f));
    Instance made;
    made.text = &text;
    made.image = &image;
    _instances.push_back(std::move(made));
    return _instances.back();
}

void FloatingTextFeedback::PlayAt(const glm::vec3& worldPosition, float /*intensity*/) {
    RectTransform* parent = container.Get();
    if (parent == nullptr) {
        return;
    }
    const auto* render = engine::World::Current().TryExtension<engine::render::RenderSystem>();
    // Only a render system that is present and switched off stops the spawn; without one it goes
    // ahead.
    if (render != nullptr && !render->enabled()) {
        return;
    }
    engine::render::Camera* camera = engine::render::Camera::main();
    const glm::vec3 viewport =
        camera != nullptr ? camera->WorldToViewportPoint(worldPosition) : glm::vec3(0.5f, 0.5f, 1.0f);
    const engine::render::Rect area = parent->rect();
    Instance& instance = Take();
    // With an area of 1920 x 1080, a viewport point of (0.5, 0.5) and an offset of 40, the start
    // is (960, 580), counted from the lower left corner that Take anchors texts to.
    instance.start = glm::vec2(area.width * viewport.x, area.height * viewport.y + startOffset);
    // Gradient and colour are copied per instance, so later changes to the feedback's fields leave
    // texts in flight alone; `rise`, `duration` and `forceColor` are still read live.
    instance.gradient = colorGradient;
    instance.color = color;
    instance.age = 0.0f;
    instance.live = true;
    Text& text = *instance.text;
    text.SetText(value);
    text.SetFontSize(fontSize);
    text.gameObject().SetActive(true);
    if (Image* image = instance.image.Get()) {
        image->gameObject().SetActive(!icon.empty());
        if (!icon.empty()) {
            image->SetSprite(icon);
        }
    }
    Place(instance, 0.0f);
}

void FloatingTextFeedback::Place(Instance& instance, float t) {
    Text* text = instance.text.Get();
    if (text == nullptr) {
        instance.live = false;
        return;
    }
    text->rectTransform().SetAnchoredPosition(instance.start + glm::vec2(0.0f, rise * t));
    glm::vec4 shade = forceColor ? instance.gradient.Evaluate(t) : instance.color;
    // The fade multiplies the chosen alpha: at t = 0.5 an alpha of 0.8 becomes 0.4.
    shade.a *= 1.0f - t;
    text->SetColor(shade);
    if (Image* image = instance.image.Get()) {
        image->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 1.0f - t));
    }
}

bool FloatingTextFeedback::Advance(float gameDt, float realDt) {
    bool showing = false;
    const float dt = realTime ? realDt : gameDt;
    for (Instance& instance : _instances) {
        if (!instance.live) {
            continue;
        }
        instance.age += dt;
        // A duration of zero or less ends the text on its first Advance, without dividing by it.
        const float t = duration > 0.0f ? std::min(instance.age / duration, 1.0f) : 1.0f;
        Place(instance, t);
        if (t >= 1.0f) {
            instance.live = false;
            if (Text* text = instance.text.Get()) {
                text->gameObject().SetActive(false);
            }
        } else {
            showing = true;
        }
    }
    return showing;
}

std::vector<Text*> FloatingTextFeedback::LiveTexts() const {
    // Follows pool order, so a reused instance keeps its old place in the list.
    std::vector<Text*> live;
    for (const Instance& instance : _instances) {
        if (Text* text = instance.text.Get(); text != nullptr && instance.live) {
            live.push_back(text);
        }
    }
    return live;
}

}  // namespace engine::ui
