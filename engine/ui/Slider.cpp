/*
 * Keeps a number between two bounds and mirrors it into the anchors of a fill and a handle. A
 * press or drag becomes a share of the track in UpdateFromPointer, then passes through
 * SetNormalizedValue and SetValue to Set, the one place that stores the value. UpdateVisuals goes
 * the other way, from value to share to anchors, so the two must agree on axis and reversal.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::SetMinValue(float value) {
    _min = value;
    Set(_value, true);
    // Set redraws only when the clamped value changes, yet a new bound moves the share of an
    // unchanged value: with 5 in [0, 10], a minimum of 4 takes it from 0.5 to about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _max = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection value) {
    _direction = value;
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // std::clamp needs its lower bound first, so the two are ordered here and a minimum above the
    // maximum still works.
    float v = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
    if (_wholeNumbers) {
        v = std::round(v);
    }
    return v;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    const float v = Clamp(value);
    if (v == _value) {
        return;  // every setter keeps the fill and handle placed, so they already show it
    }
    _value = v;
    UpdateVisuals();
    // Listeners run last, so they find the new value stored and the visuals moved.
    if (notify) {
        _onValueChanged.Invoke(_value);
    }
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. Reversed ones work: 7 from 10 down to 0 gives -3 / -10 =
    // 0.3.
    if (_max == _min) {
        return 0.0f;
    }
    return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(_min + (_max - _min) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect) {
    _fill = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handle = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool reverse =
        _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    const int axis =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
    if (RectTransform* fill = _fill.Get()) {
        glm::vec2 min{0.0f, 0.0f};
        glm::vec2 max{1.0f, 1.0f};
        if (reverse) {
            min[axis] = 1.0f - t;
        } else {
            max[axis] = t;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handle.Get()) {
        glm::vec2 min{0.0f, 0.0f};
        glm::vec2 max{1.0f, 1.0f};
        // Equal anchors along the axis pin the handle to a point. Reversed at t = 0.3, it sits at
        // 0.7 and the fill spans 0.7 to 1.
        min[axis] = max[axis] = reverse ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    if (RectTransform* handle = _handle.Get()) {
        area = handle->parentRect();
    }
    if (area == nullptr) {
        if (RectTransform* fill = _fill.Get()) {
            area = fill->parentRect();
        }
    }
    if (area == nullptr) {
        area = &RectTransform::Of(gameObject());
    }
    glm::vec2 local;
    if (!area->ScreenToLocalPoint(eventData.position, local)) {
        return;
    }
    const engine::render::Rect r = area->rect();
    const int axis =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
    const float length = axis == 0 ? r.width : r.height;
    if (length <= 0.0f) {
        return;
    }
    // The point is relative to the pivot, so the rectangle's start is taken off: x = 10 in a
    // rectangle from -50, 200 wide, gives 60 / 200 = 0.3, or 0.7 from right to left.
    float t = std::clamp(((axis == 0 ? local.x - r.x : local.y - r.y)) / length, 0.0f, 1.0f);
    if (_direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom) {
        t = 1.0f - t;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) {
        UpdateFromPointer(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) {
        UpdateFromPointer(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace engine::ui
