/*
 * Shows each hit's number before passing the damage to the shared health, and works out the health
 * fraction with one template, whether health is read through IHealth or HealthBase.
 */
#include "game/Unit/Component/UnitDamageHandler.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/Unit/Component/HealthBase.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/UnitProperties.h"
#include "game/Visual/FlyingText.h"

// The last two initializers read the members, since the parameters are already moved from;
// _properties and _health must therefore stay declared before them.
UnitDamageHandler::UnitDamageHandler(std::shared_ptr<UnitProperties> properties, engine::Transform& transform,
                                     std::shared_ptr<IHealth> health)
    : _properties(std::move(properties)),
      _transform(transform),
      _health(std::move(health)),
      _baseHealth(dynamic_cast<const HealthBase*>(_health.get())),
      _offsetDistance(_properties->OffsetDistance) {}

namespace {

template <class Health>
float Percentage(const Health& health) {
    const float initial = health.InitialHealth();
    // Avoids a division by zero; TakeDamage then ignores hits on such a unit.
    if (initial == 0.0f) {
        return 0.0f;
    }
    return std::clamp(health.CurrentHealth() / initial, 0.0f, 1.0f);
}

}  // namespace

float UnitDamageHandler::PercentageOf(const IHealth& health) {
    return Percentage(health);
}

float UnitDamageHandler::HealthPercentage() const {
    // Every unit's reach and alive checks ask it each frame.
    return _baseHealth != nullptr ? Percentage(*_baseHealth) : Percentage(*_health);
}

glm::vec3 UnitDamageHandler::GetPosition(const glm::vec3&) const {
    return _transform.position();
}

void UnitDamageHandler::TakeDamage(float damage, const std::string& icon, const engine::Gradient* color) {
    // At zero health a further hit shows no number and never reaches Reduce.
    if (HealthPercentage() <= 0.0f) {
        return;
    }
    Velto::FlyingText::TextFeedback(damage, _transform.position(), icon, color);
    _health->Reduce(damage);
}
