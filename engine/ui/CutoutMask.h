#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Cuts a hole out of the image on its object (the tutorial's dimming). The hole is any RectTransform (it may
// sit anywhere in the tree) and takes its rectangle; switching this component off closes the hole.
// - Without a sprite the hole is the whole rectangle: nothing is drawn there and every touch in it goes
//   through to what lies beneath.
// - With a sprite (as "Circle") the hole has the sprite's shape stretched over the rectangle, with an edge
//   softened by `softness`: the rectangle is drawn with the inverse of the shape's coverage, and a touch
//   goes through only where the sprite covers at least half. The dimming takes every other touch.
// A shaped hole reaching past the dimming's rectangle is squeezed into the part that overlaps it.
class CutoutMask : public engine::Component {
public:
    RectTransform* hole() const { return _hole.Get(); }
    void SetHole(RectTransform* hole) { _hole = hole; }
    const std::string& sprite() const { return _sprite; }
    // Empty: a rectangular hole.
    void SetSprite(std::string name) { _sprite = std::move(name); }
    // The soft edge's width as a share of the picture's smaller side (0 to 0.5, default 0.05).
    float softness() const { return _softness; }
    void SetSoftness(float value);

    // The hole's screen rectangle carried into `target`'s plane; false without a visible hole.
    bool HoleInLocal(const RectTransform& target, engine::render::Rect& local) const;
    // Whether a touch at that point goes through: inside the hole's rectangle and, given the hole's
    // picture, where it covers at least half.
    bool HoleContainsScreenPoint(const glm::vec2& screen,
                                 const engine::render::Image* picture = nullptr) const;

    // The name the dimming draws the hole with: the inverse of `sprite`'s coverage, softened.
    static std::string CutoutSpriteName(const std::string& sprite, float softness);
    // White with alpha 255 minus the source's alpha blurred over softness x its smaller side.
    static engine::render::Image MakeCutout(const engine::render::Image& source, float softness);

private:
    engine::Ref<RectTransform> _hole;
    std::string _sprite;
    float _softness = 0.05f;
};

}  // namespace engine::ui
