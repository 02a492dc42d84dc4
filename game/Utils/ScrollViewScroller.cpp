/*
 * Works out where a scroll view must stand to show a given item near its centre. The vertical path
 * compares world-space extents of viewport, content and item, and VerticalScrollToTarget applies
 * the result. The focus path works in the content's own space, per axis, and only returns a
 * position for the caller to apply. Both clamp to the ends of the content, so items near an edge
 * stay off centre.
 */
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

// Lowest and highest world y over the four corners. Taking the minimum and maximum keeps the span
// right whatever the corner order, even when the rect is rotated or flipped.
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
    // Without a viewport of its own, the view is measured by the scroll rect's own object.
    const engine::ui::RectTransform* viewport = scrollRect.viewport() != nullptr
                                                    ? scrollRect.viewport()
                                                    : &engine::ui::RectTransform::Of(scrollRect.gameObject());
    const Span view = VerticalSpan(*viewport);
    const Span all = VerticalSpan(*content);
    const Span item = VerticalSpan(target);
    // The distance the content can travel. Zero or less means it fits the view, and the early
    // return also keeps the division below from dividing by zero.
    const float range = (all.top - all.bottom) - (view.top - view.bottom);
    if (range <= 0.0f) {
        return 1.0f;
    }
    // Distance from the content's top down to the item's centre. With content from 0 to 1000, a
    // view 200 high and an item from 550 to 650, this is 400; less half the view it is 300 of a
    // range of 800, so the position is 1 - 0.375 = 0.625.
    const float fromTop = all.top - (item.top + item.bottom) * 0.5f;
    const float scrolled = std::clamp(fromTop - (view.top - view.bottom) * 0.5f, 0.0f, range);
    // Flipped because scrolled counts from the top, while the normalised position is 1 at the top.
    return 1.0f - scrolled / range;
}

void ScrollViewScroller::VerticalScrollToTarget(engine::ui::ScrollRect& scrollRect,
                                                engine::ui::RectTransform& target) {
    // The corners are read from the current layout, so items added or resized just before must be
    // laid out first.
    if (engine::World* world = engine::World::TryCurrent()) {
        world->Extension<engine::ui::UiSystem>().UpdateLayout();
    }
    // Ends any movement still under way before the new position is set.
    scrollRect.StopMovement();
    scrollRect.SetVerticalNormalizedPosition(VerticalPositionFor(scrollRect, target));
}

glm::vec2 ScrollViewScroller::CalculateFocusedScrollPosition(const engine::ui::ScrollRect& scrollRect,
                                                             const engine::ui::RectTransform& target) {
    const engine::ui::RectTransform* content = scrollRect.content();
    if (content == nullptr) {
        return scrollRect.normalizedPosition();
    }
    // Goes through world space, so the target may sit at any depth below the content.
    const glm::vec3 centre = target.transform().TransformPoint(glm::vec3(target.rect().center(), 0.0f));
    const glm::vec3 local = content->transform().InverseTransformPoint(centre);
    // Local coordinates are measured from the pivot; adding size * pivot moves the origin to the
    // lower left corner. With a width of 400 and a pivot of 0.5, a local x of -200 becomes 0.
    const glm::vec2 focus = glm::vec2(local) + content->size() * content->pivot();
    return CalculateFocusedScrollPosition(scrollRect, focus);
}

glm::vec2 ScrollViewScroller::CalculateFocusedScrollPosition(const engine::ui::ScrollRect& scrollRect,
                                                             const glm::vec2& focusPoint) {
    glm::vec2 position = scrollRect.normalizedPosition();
    const engine::ui::RectTransform* content = scrollRect.content();
    const engine::Transform* parent = content != nullptr ? content->transform().parent() : nullptr;
    if (parent == nullptr) {
        return position;
    }
    // The viewport here is the content's parent, not scrollRect.viewport() as in
    // VerticalPositionFor.
    const glm::vec2 viewport = engine::ui::RectTransform::Of(parent->gameObject()).size();
    const glm::vec2 scale(content->transform().localScale());
    const glm::vec2 scaled = content->size() * scale;
    const bool scrolls[2] = {scrollRect.horizontal(), scrollRect.vertical()};
    for (int axis = 0; axis < 2; ++axis) {
        // The strict comparison keeps the divisor below positive. For a focus of 600, scale 1,
        // content 1000 and viewport 200 the result is (600 - 100) / 800 = 0.625.
        if (scrolls[axis] && scaled[axis] > viewport[axis]) {
            position[axis] = std::clamp(
                (focusPoint[axis] * scale[axis] - viewport[axis] * 0.5f) / (scaled[axis] - viewport[axis]),
                0.0f, 1.0f);
        }
    }
    return position;
}
