/*
 * Holds an on/off state, mirrors it into whether the graphic is enabled, and then tells listeners,
 * who thus find both up to date.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::SetIsOn(bool value) {
    if (value == _isOn) {
        return;
    }
    _isOn = value;
    ShowState();
    _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowState();
}

void Toggle::Setup(bool value) {
    _isOn = value;
    ShowState();
    _onValueChanged.Invoke(_isOn);
}

void Toggle::SetGraphic(Graphic* graphic) {
    // The new graphic takes on the current state at once; the previous one keeps whatever it last
    // had.
    _graphic = graphic;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::ShowState() {
    if (Graphic* g = _graphic.Get()) {
        g->SetEnabled(_isOn);
    }
}

}  // namespace engine::ui
