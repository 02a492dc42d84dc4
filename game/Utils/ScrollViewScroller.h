#pragma once

#include <glm/vec2.hpp>

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

// Scrolling a scroll view to one of its items.
class ScrollViewScroller {
public:
    // Sets the vertical position so that the target's centre sits as near the viewport's centre as the
    // content allows (1: top, 0: bottom); the layout is brought up to date first. Nothing happens without a
    // content or when the content fits the viewport (the position goes to the top).
    static void VerticalScrollToTarget(engine::ui::ScrollRect& scrollRect, engine::ui::RectTransform& target);
    // The vertical position VerticalScrollToTarget would set (the layout as it stands).
    static float VerticalPositionFor(const engine::ui::ScrollRect& scrollRect,
                                     const engine::ui::RectTransform& target);

    // The normalised position that brings a target's centre into focus: the centre carried into the
    // content's space, measured from the content's lower left corner, then the point form below.
    static glm::vec2 CalculateFocusedScrollPosition(const engine::ui::ScrollRect& scrollRect,
                                                    const engine::ui::RectTransform& target);
    // From a focus point in the content's space (from its lower left corner): per axis on which the view
    // scrolls and whose scaled content is larger than the viewport (the content's parent),
    // clamp((focus * scale - viewport / 2) / (scaled content - viewport), 0, 1); other axes keep the current
    // position.
    static glm::vec2 CalculateFocusedScrollPosition(const engine::ui::ScrollRect& scrollRect,
                                                    const glm::vec2& focusPoint);
};
