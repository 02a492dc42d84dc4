#include "engine/ui/CutoutMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

bool HoleShown(const RectTransform* hole) {
    return hole != nullptr && hole->gameObject().activeInHierarchy();
}

}  // namespace

bool CutoutMask::HoleInLocal(const RectTransform& target, engine::render::Rect& local) const {
    const RectTransform* hole = _hole.Get();
    if (!HoleShown(hole)) {
        return false;
    }
    const engine::render::Rect screen = hole->screenRect();
    if (screen.width <= 0.0f || screen.height <= 0.0f) {
        return false;
    }
    const ScreenMapping mapping = target.screenMapping();
    glm::vec2 a;
    glm::vec2 b;
    if (!mapping.ToLocal({screen.x, screen.y}, a) || !mapping.ToLocal({screen.xMax(), screen.yMax()}, b)) {
        return false;
    }
    local = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return true;
}

bool CutoutMask::HoleContainsScreenPoint(const glm::vec2& screen) const {
    const RectTransform* hole = _hole.Get();
    return HoleShown(hole) && hole->ContainsScreenPoint(screen);
}

}  // namespace engine::ui
