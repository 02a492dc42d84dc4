#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Gradient.h"
#include "engine/ui/Feedback.h"

namespace engine::ui {

class Image;
class RectTransform;
class Text;

// A feedback kind that floats a text (with an optional icon) up from a world position: PlayAt spawns one
// text at the point the main camera sees there, on `container` (a rectangle over the whole canvas, whose
// lower left corner is the screen's), and each text rises by `rise` and fades over `duration` seconds on the
// player's clock (game time unless realTime), coloured by `colorGradient` when `forceColor`, else `color`.
// Texts are pooled: a finished one is reused by the next spawn. In a world whose drawing is switched off
// (headless) nothing is spawned, so texts cost nothing there.
class FloatingTextFeedback final : public Feedback {
public:
    engine::Ref<RectTransform> container;
    std::string value;
    // A sprite name (UiSprites); empty: no icon.
    std::string icon;
    bool forceColor = false;
    engine::Gradient colorGradient;
    glm::vec4 color{1.0f};
    float rise = 120.0f;
    // Where a text starts, above the point (so that it leaves what was hit in sight).
    float startOffset = 40.0f;
    int fontSize = 32;

    FloatingTextFeedback() { duration = 0.8f; }

    void Capture() override {}
    void Apply(float /*t*/) override {}
    void Restore() override {}
    void PlayAt(const glm::vec3& worldPosition, float intensity) override;
    bool Advance(float gameDt, float realDt) override;

    // The texts shown now, oldest spawn first among the pool's order.
    std::vector<Text*> LiveTexts() const;

private:
    struct Instance {
        engine::Ref<Text> text;
        engine::Ref<Image> image;
        glm::vec2 start{0.0f};
        engine::Gradient gradient;
        glm::vec4 color{1.0f};
        float age = 0.0f;
        bool live = false;
    };
    Instance& Take();
    void Place(Instance& instance, float t);

    std::vector<Instance> _instances;
};

}  // namespace engine::ui
