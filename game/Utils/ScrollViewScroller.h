#pragma once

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
};
