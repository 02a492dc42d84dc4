/*
 * Forwards clicks of the engine button on the same object as an event that carries this component,
 * so that a listener to several buttons can tell them apart.
 */
#include "game/UI/Switcher/ContainedButton.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Velto::Runeclash::UI {

void ContainedButton::Awake() {
    _btn = gameObject().GetComponent<engine::ui::Button>();
    if (_btn.Get() == nullptr) {
        throw std::logic_error("ContainedButton needs a Button on '" + gameObject().name() + "'");
    }
}

void ContainedButton::OnEnable() {
    // Guards against a double subscription, which would raise the event twice per click.
    if (_listening || _btn.Get() == nullptr) {
        return;
    }
    _clickHandler = _btn->onClick().AddListener([this] { _clickedEvent.Invoke(*this); });
    _listening = true;
}

void ContainedButton::OnDisable() {
    if (_listening && _btn.Get() != nullptr) {
        _btn->onClick().RemoveListener(_clickHandler);
    }
    _listening = false;
}

}  // namespace Velto::Runeclash::UI
