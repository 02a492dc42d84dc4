#include "game/Utils/ScrollViewScroller.h"

#include <algorithm>
#include <array>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace {

struct Span {
    float bottom;
    float top;
};

Span VerticalSpan(const engine::ui::RectTransform& rect) {
    const std::array<glm::vec3, 4> corners = rect.GetWorldCorners();
    Span span{corners[0].y, corners[0].y};
    for (const glm::vec3& corner : corners) {
        span.bottom = std::min(span.bottom, corner.y);
        span.top = std::max(span.top, corner.y);
    }
    return span;
}

}  // namespace

float ScrollViewScroller::VerticalPositionFor(const engine::ui::ScrollRect& scrollRect,
                                              const engine::ui::RectTransform& target) {
    const engine::ui::RectTransform* content = scrollRect.content();
    if (content == nullptr) {
        return 1.0f;
    }
    const engine::ui::RectTransform* viewport = scrollRect.viewport() != nullptr
                                                    ? scrollRect.viewport()
                                                    : &engine::ui::RectTransform::Of(scrollRect.gameObject());
    const Span view = VerticalSpan(*viewport);
    const Span all = VerticalSpan(*content);
    const Span item = VerticalSpan(target);
    const float range = (all.top - all.bottom) - (view.top - view.bottom);
    if (range <= 0.0f) {
        return 1.0f;
    }
    const float fromTop = all.top - (item.top + item.bottom) * 0.5f;
    const float scrolled = std::clamp(fromTop - (view.top - view.bottom) * 0.5f, 0.0f, range);
    return 1.0f - scrolled / range;
}

void ScrollViewScroller::VerticalScrollToTarget(engine::ui::ScrollRect& scrollRect,
                                                engine::ui::RectTransform& target) {
    if (engine::World* world = engine::World::TryCurrent()) {
        world->Extension<engine::ui::UiSystem>().UpdateLayout();
    }
    scrollRect.StopMovement();
    scrollRect.SetVerticalNormalizedPosition(VerticalPositionFor(scrollRect, target));
}
