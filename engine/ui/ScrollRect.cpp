/*
 * Moves a content rectangle under a viewport by dragging, by wheel, by a normalised position set
 * from code, and by its own motion after release. ComputeBounds measures both rectangles in the
 * viewport's plane, and CalculateOffset turns them into the correction that closes a gap at an
 * edge. Drags are placed relative to the start recorded in OnBeginDrag, while LateUpdate measures
 * the content's velocity and, once the drag has ended, uses it to glide or springs the content
 * back. Without a content these paths do nothing.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// How far an overscroll of `overStretching` shows in a view of `viewSize`: ever less per extra pixel.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // The result stays below viewSize however far the pull goes: 100 over in a view of 100 shows
    // as (1 - 1/1.55) * 100, about 35.5.
    return (1.0f - 1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize * sign;
}

// Critically damped spring step: moves current towards target over roughly smoothTime and updates
// velocity in place for the next call. The polynomial under e approximates exp(-x) and keeps long
// frames stable.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // True when the step reached or passed the target from either side; snapping there with zero
    // velocity prevents oscillation.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = dt > 0.0f ? (result - target) / dt : 0.0f;
    }
    return result;
}

}  // namespace

RectTransform& ScrollRect::View() const {
    RectTransform* v = _viewport.Get();
    return v != nullptr ? *v : RectTransform::Of(gameObject());
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& content) const {
    RectTransform* c = _content.Get();
    if (c == nullptr) {
        return false;
    }
    RectTransform& v = View();
    const engine::render::Rect vr = v.rect();
    view.min = {vr.x, vr.y};
    view.max = {vr.xMax(), vr.yMax()};
    const auto corners = c->GetWorldCorners();
    // Inverted extremes, so the first corner replaces both. Using the corners gives an
    // axis-aligned box even when the content is rotated or scaled.
    content.min = glm::vec2(1e30f);
    content.max = glm::vec2(-1e30f);
    for (const glm::vec3& corner : corners) {
        const glm::vec2 p = v.WorldToLocalPoint(corner);
        content.min = glm::min(content.min, p);
        content.max = glm::max(content.max, p);
    }
    // A content smaller than the view counts as the view's size, grown around its pivot.
    const glm::vec2 excess = view.size() - content.size();
    // With a view 100 high, a content 60 high and pivot y 1, min drops by 40 and max stays, so a
    // short list counts as filling the view from its top.
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            content.min[axis] -= excess[axis] * c->pivot()[axis];
            content.max[axis] += excess[axis] * (1.0f - c->pivot()[axis]);
        }
    }
    return true;
}

// Returns what must be added after a move by delta to leave no gap at the view's edges, or zero if
// there is none. For a view 0 to 100 and content 0 to 300, delta 20 leaves a gap at the low edge
// and yields -20.
glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const {
    glm::vec2 offset{0.0f};
    if (_movementType == ScrollMovementType::Unrestricted) {
        return offset;
    }
    Bounds view;
    Bounds content;
    if (!ComputeBounds(view, content)) {
        return offset;
    }
    const bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) {
            continue;
        }
        const float min = content.min[axis] + delta[axis];
        const float max = content.max[axis] + delta[axis];
        const float maxOffset = view.max[axis] - max;
        const float minOffset = view.min[axis] - min;
        // The content is at least as large as the view here, so gaps at both ends can't occur
        // together; the tolerance ignores rounding noise.
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Bounds view;
    Bounds content;
    if (!ComputeBounds(view, content)) {
        return glm::vec2(0.0f);
    }
    glm::vec2 n{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.size()[axis] - view.size()[axis];
        // Nothing is hidden, so dividing would be meaningless; the position reads as one end or
        // the other.
        if (hidden <= 0.001f) {
            n[axis] = view.min[axis] > content.min[axis] + 0.001f ? 1.0f : 0.0f;
        } else {
            // View 0 to 100 and content -50 to 250 hide 200, giving 50 / 200 = 0.25.
            n[axis] = (view.min[axis] - content.min[axis]) / hidden;
        }
    }
    return n;
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = _content.Get();
    Bounds view;
    Bounds content;
    if (c == nullptr || !ComputeBounds(view, content)) {
        return;
    }
    const float hidden = content.size()[axis] - view.size()[axis];
    const float wantedMin = view.min[axis] - value * hidden;
    glm::vec2 position = c->anchoredPosition();
    // Shifts the anchored position by the distance the low edge must travel: value 0.25 with 200
    // hidden wants that edge 50 below the view's. The value isn't clamped, so one outside 0 to 1
    // goes past an edge.
    const float moved = position[axis] + wantedMin - content.min[axis];
    if (std::abs(moved - position[axis]) > 0.001f) {
        position[axis] = moved;
        c->SetAnchoredPosition(position);
        // Otherwise an earlier glide would carry the content off the position just set.
        _velocity[axis] = 0.0f;
        _onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& value) {
    // The axes are applied one after the other, so listeners can be called twice, the first time
    // with only x moved.
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(value, 0);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalized(value, 1);
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = _content.Get();
    if (c == nullptr) {
        return;
    }
    const glm::vec2 current = c->anchoredPosition();
    // A locked axis keeps its current coordinate, whatever the caller computed for it.
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    if (position != current) {
        c->SetAnchoredPosition(position);
        _onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Stops a gliding content before a drag begins.
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* c = _content.Get();
    if (c == nullptr || !isActiveAndEnabled()) {
        return;
    }
    _pointerStart = glm::vec2(0.0f);
    // Measured in the viewport's plane because the content moves during the drag and would shift
    // its own reference.
    View().ScreenToLocalPoint(eventData.position, _pointerStart);
    _contentStart = c->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = _content.Get();
    if (!_dragging || c == nullptr) {
        return;
    }
    glm::vec2 local;
    if (!View().ScreenToLocalPoint(eventData.position, local)) {
        return;
    }
    // Computed from the drag's start, not the last event, so errors don't accumulate.
    glm::vec2 position = _contentStart + (local - _pointerStart);
    const glm::vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (_movementType == ScrollMovementType::Elastic) {
        Bounds view;
        Bounds content;
        ComputeBounds(view, content);
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // The full correction was already added; this gives part of it back. Pulled 100
                // past the edge of a 100 view, offset is -100 and the content ends about 35.5 past
                // it.
                position[axis] -= RubberDelta(offset[axis], view.size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* c = _content.Get();
    if (c == nullptr || !isActiveAndEnabled()) {
        return;
    }
    glm::vec2 delta = eventData.scrollDelta;
    // Lets a sideways wheel movement scroll a view that only moves vertically.
    if (_vertical && !_horizontal && std::abs(delta.x) > std::abs(delta.y)) {
        delta.y = delta.x;
    }
    // Scrolling up shows what lies above.
    glm::vec2 position = c->anchoredPosition() + glm::vec2(delta.x, -delta.y) * _scrollSensitivity;
    // Elastic views are held at the edge here too, so the wheel itself doesn't overscroll.
    if (_movementType == ScrollMovementType::Clamped || _movementType == ScrollMovementType::Elastic) {
        position += CalculateOffset(position - c->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = _content.Get();
    if (c == nullptr) {
        return;
    }
    // Unscaled time keeps the motion independent of the game's time scale.
    const float dt = engine::Time::unscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!_dragging && dt > 0.0f && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // An overscrolled elastic axis springs back instead of gliding; the other axis may
            // still glide.
            if (_movementType == ScrollMovementType::Elastic && offset[axis] != 0.0f) {
                float speed = _velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, dt);
                _velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (_inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, one second
                // leaves 13.5% of the speed, in however many steps. Below 1 unit per second it
                // stops.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1.0f) {
                    _velocity[axis] = 0.0f;
                }
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        if (_movementType == ScrollMovementType::Clamped) {
            // The bounds still describe the unmoved content, so the step is passed as a delta.
            // Hitting an edge also ends that axis's glide.
            const glm::vec2 clamp = CalculateOffset(position - c->anchoredPosition());
            position += clamp;
            for (int axis = 0; axis < 2; ++axis) {
                if (clamp[axis] != 0.0f) {
                    _velocity[axis] = 0.0f;
                }
            }
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0.0f && _hasPrevious) {
        const glm::vec2 measured = (c->anchoredPosition() - _previousPosition) / dt;
        // Smooths the measured speed so one uneven frame doesn't decide the release: at dt 0.02 it
        // moves 20% of the way, and the cap prevents overshooting on long frames.
        _velocity += (measured - _velocity) * std::min(1.0f, dt * 10.0f);
    }
    // Recorded outside drags too, so a new drag's first measurement spans one frame, not the time
    // since the last drag.
    _previousPosition = c->anchoredPosition();
    _hasPrevious = true;
}

}  // namespace engine::ui
