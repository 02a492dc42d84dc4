/*
 * Passes damage to the tower's health until that is used up, and works out where an attacker
 * should aim.
 */
#include "game/Tower/TowerDamageHandler.h"

#include "engine/core/Transform.h"
#include "game/Unit/Component/UnitDamageHandler.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/UnitProperties.h"

TowerDamageHandler::TowerDamageHandler(std::shared_ptr<UnitProperties> properties,
                                       engine::Transform* attackTarget, std::shared_ptr<IHealth> health)
    : _properties(std::move(properties)),
      _transform(attackTarget),
      _health(std::move(health)),
      _offsetDistance(_properties->OffsetDistance) {}

float TowerDamageHandler::HealthPercentage() const {
    return UnitDamageHandler::PercentageOf(*_health);
}

glm::vec3 TowerDamageHandler::GetPosition(const glm::vec3& from) const {
    // For an attacker at (3, 0, 20) and an aim at (0, 2, -10) the result is (3, 2, -10).
    const glm::vec3 aim = _transform != nullptr ? _transform->position() : glm::vec3(0.0f);
    return {from.x, aim.y, aim.z};
}

void TowerDamageHandler::TakeDamage(float damage, const std::string&, const engine::Gradient*) {
    // A fallen tower takes no further hits, so its health is not reduced again.
    if (HealthPercentage() <= 0.0f) {
        return;
    }
    _health->Reduce(damage);
}
