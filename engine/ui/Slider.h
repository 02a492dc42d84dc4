#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderDirection.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

// A value in [minValue, maxValue], shown by a fill (its anchors stretched to the value's share of its
// parent) and a handle (anchored at that share). Touching or dragging the slider sets the value from the
// pointer's place along it (in the handle's or the fill's parent rectangle, else its own).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float minValue() const { return _min; }
    void SetMinValue(float value);
    float maxValue() const { return _max; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    SliderDirection direction() const { return _direction; }
    void SetDirection(SliderDirection value);

    float value() const { return _value; }
    // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes. A value set again as
    // it is does nothing, so a bar set every frame costs nothing while it stands still.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    UiEvent<float>& onValueChanged() { return _onValueChanged; }

    RectTransform* fillRect() const { return _fill.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return _handle.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& eventData);

    UiEvent<float> _onValueChanged;
    engine::Ref<RectTransform> _fill;
    engine::Ref<RectTransform> _handle;
    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
};

}  // namespace engine::ui
