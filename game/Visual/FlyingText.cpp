/*
 * Relays damage and death notices from static calls to the live instance's two events; Awake makes
 * an instance the live one and OnDestroy withdraws it.
 */
#include "game/Visual/FlyingText.h"

namespace Velto {

void FlyingText::Awake() {
    _active = this;
}

void FlyingText::OnDestroy() {
    Singleton<FlyingText>::OnDestroy();
    // A newer instance may have taken the slot, and then keeps it.
    if (_active.Get() == this) {
        _active.Reset();
    }
}

void FlyingText::TextFeedback(float damage, const glm::vec3& position, const std::string& icon,
                              const engine::Gradient* color) {
    if (FlyingText* text = _active.Get()) {
        text->_onDamage.Invoke(damage, icon, color, position);
    }
}

void FlyingText::DieFeedback(Unit& unit) {
    if (FlyingText* text = _active.Get()) {
        text->_onDieUnit.Invoke(unit);
    }
}

}  // namespace Velto
