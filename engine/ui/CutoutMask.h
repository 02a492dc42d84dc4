#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Cuts a rectangular hole out of the image on its object (the tutorial's dimming): the image is not drawn
// inside the hole's rectangle and touches there go through to what lies beneath. The hole is any
// RectTransform (it may sit anywhere in the tree); switching this component off closes the hole.
class CutoutMask : public engine::Component {
public:
    RectTransform* hole() const { return _hole.Get(); }
    void SetHole(RectTransform* hole) { _hole = hole; }

    // The hole's screen rectangle carried into `target`'s plane; false without a visible hole.
    bool HoleInLocal(const RectTransform& target, engine::render::Rect& local) const;
    bool HoleContainsScreenPoint(const glm::vec2& screen) const;

private:
    engine::Ref<RectTransform> _hole;
};

}  // namespace engine::ui
