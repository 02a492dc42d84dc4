/*
 * Puts a counted shield in front of a unit's damagable. The constructor turns the value into
 * charges and shows the effect, and TakeDamage spends one charge per hit, whatever the hit's size,
 * before letting any through. The charge count drives everything: it is copied to the particle
 * burst after each change, and reaching zero hides the effect and brings up the health bar. Health
 * and radius are forwarded to the wrapped object throughout.
 */
#include "game/Unit/Behavior/ShieldWallBehaviour.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Utils/ParticleController.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace UnitSystem {

// Fractions are dropped, so 2.9 gives 2 charges, and anything below 1 gives none. The finite test
// keeps NaN and infinity away from the integer cast, whose result would be undefined for them.
ShieldWallBehaviour::ShieldWallBehaviour(
    std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
    const ::Velto::Velto_Runeclash::Skills::ShieldWallSkillConfig& config, float value,
    HealthBarsContainer* healthBarsContainer)
    : _vfxPrefab(SkillBehaviourTools::Effect(config.Vfx)),
      _unitVfxsContainer(container.UnitVfxsContainer),
      _unitTransform(container.TransformUnit),
      _previous(std::move(previous)),
      _health(container.Health),
      _size(container.SizeHealthbar.x, container.SizeHealthbar.y),
      _spawnHealthBarTransform(container.SpawnHealthbarTransform),
      _healthBarsContainer(healthBarsContainer),
      _shieldCount(std::isfinite(value) && value >= 1.0f ? static_cast<int>(std::trunc(value)) : 0) {
    // Without a container there is nothing to show, but the charges are already set and still
    // absorb hits.
    if (_unitVfxsContainer == nullptr) {
        return;
    }
    ParticleController* shown = nullptr;
    if (_vfxPrefab) {
        _unitVfxsContainer->SpawnVfx(_vfxPrefab, glm::vec3(0.0f));
        shown = _unitVfxsContainer->GetVfx(_vfxPrefab);
    }
    // Also reached when the config has no effect, so a unit with a container must be given one,
    // even for zero charges.
    if (shown == nullptr) {
        throw std::invalid_argument("Vfx is null");
    }
    _emission = shown->gameObject().GetComponent<engine::render::ParticleSystem>();
    if (_emission != nullptr) {
        _emission->burstCount = _shieldCount;
    }
    // The effect was spawned above regardless of the count, so with no charges it has to be hidden
    // again.
    if (_shieldCount == 0) {
        _unitVfxsContainer->DeactivateVfx(_vfxPrefab);
    }
}

float ShieldWallBehaviour::OffsetDistance() const {
    return _previous->OffsetDistance();
}

float ShieldWallBehaviour::HealthPercentage() const {
    return _previous->HealthPercentage();
}

glm::vec3 ShieldWallBehaviour::GetPosition(const glm::vec3& /*from*/) const {
    return _unitTransform != nullptr ? _unitTransform->position() : glm::vec3(0.0f);
}

void ShieldWallBehaviour::TakeDamage(float damage, const std::string& icon, const engine::Gradient* color) {
    if (HealthPercentage() <= 0.0f) {
        return;
    }
    if (_shieldCount <= 0) {
        _previous->TakeDamage(damage, icon, color);
        return;
    }
    // The hit that takes the last charge is absorbed too. With 2 charges, the first hit leaves 1,
    // the second leaves 0 and drops the shield, and the third is the first to reach the wrapped
    // object.
    --_shieldCount;
    if (_emission != nullptr) {
        _emission->burstCount = _shieldCount;
    }
    if (_shieldCount > 0) {
        return;
    }
    if (_unitVfxsContainer != nullptr) {
        _unitVfxsContainer->DeactivateVfx(_vfxPrefab);
    }
    // Reached once per object, as the count hits zero only here and never rises again; a shield
    // built with zero charges does not come this way and spawns no bar.
    if (_healthBarsContainer != nullptr) {
        _healthBarsContainer->SpawnHealthBar(_spawnHealthBarTransform, _health, _size,
                                             engine::render::Color(0, 1, 0, 1), false);
    }
}

}  // namespace UnitSystem
