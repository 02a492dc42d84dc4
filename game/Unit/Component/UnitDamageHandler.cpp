#include "game/Unit/Component/UnitDamageHandler.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/UnitProperties.h"
#include "game/Visual/FlyingText.h"

UnitDamageHandler::UnitDamageHandler(std::shared_ptr<UnitProperties> properties, engine::Transform& transform,
                                     std::shared_ptr<IHealth> health)
    : _properties(std::move(properties)),
      _transform(transform),
      _health(std::move(health)),
      _offsetDistance(_properties->OffsetDistance) {}

float UnitDamageHandler::PercentageOf(const IHealth& health) {
    const float initial = health.InitialHealth();
    if (initial == 0.0f) {
        return 0.0f;
    }
    return std::clamp(health.CurrentHealth() / initial, 0.0f, 1.0f);
}

float UnitDamageHandler::HealthPercentage() const {
    return PercentageOf(*_health);
}

glm::vec3 UnitDamageHandler::GetPosition(const glm::vec3&) const {
    return _transform.position();
}

void UnitDamageHandler::TakeDamage(float damage, const std::string& icon, const engine::Gradient* color) {
    if (HealthPercentage() <= 0.0f) {
        return;
    }
    Velto::FlyingText::TextFeedback(damage, _transform.position(), icon, color);
    _health->Reduce(damage);
}
