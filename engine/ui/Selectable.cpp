/*
 * Chooses one of three tints from the pressed flag and the combined interactable state. Pointer,
 * enable and setter calls change state and then go through RefreshTint, the one place that picks
 * the colour. The colour setters only store their value, which shows at the next refresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    if (!value) {
        // Otherwise the widget would look pressed when made interactable again.
        _pressed = false;
    }
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && UiSystem::GroupStateOf(gameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _target = graphic;
    RefreshTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        _pressed = true;
    }
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared even when not interactable, so a press can't outlast its release.
    _pressed = false;
    RefreshTint();
}

void Selectable::Awake() {
    // A graphic assigned before Awake is kept.
    if (_target.Get() == nullptr) {
        _target = GetComponent<Graphic>();
    }
    RefreshTint();
}

void Selectable::OnEnable() {
    RefreshTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    RefreshTint();
}

void Selectable::LateUpdate() {
    // The canvas groups above change without telling, so the tint is polled each frame; only what is drawn
    // needs it, and the first frame drawn again polls afresh.
    const auto* render = gameObject().world().TryExtension<engine::render::RenderSystem>();
    if (render != nullptr && !render->enabled()) {
        return;
    }
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    // Tested before the press, because a canvas group can block input while _pressed is still set.
    if (!IsInteractable()) {
        target->SetTint(_disabled);
    } else if (_pressed) {
        target->SetTint(_pressedColor);
    } else {
        target->SetTint(_normal);
    }
}

}  // namespace engine::ui
