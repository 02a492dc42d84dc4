#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Graphic;

// An on/off switch: a tap flips it; its graphic (a check mark) shows while on. onValueChanged carries the
// new state whenever it changes, and also on Setup, so listeners learn the initial state.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    // Sets the state and raises onValueChanged whatever it was.
    void Setup(bool value);
    UiEvent<bool>& onValueChanged() { return _onValueChanged; }

    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowState();

    UiEvent<bool> _onValueChanged;
    engine::Ref<Graphic> _graphic;
    bool _isOn = false;
};

}  // namespace engine::ui
