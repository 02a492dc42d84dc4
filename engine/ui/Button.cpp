/*
 * Pointer clicks and direct calls share one path, gated on being interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Click() {
    if (IsInteractable()) {
        _onClick.Invoke();
    }
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

}  // namespace engine::ui
