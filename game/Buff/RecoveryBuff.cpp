/*
 * Works out the heal from the initial health at construction, then Update gives it out on counted
 * seconds while health is below that maximum, with a pooled effect if the transform still exists.
 */
#include "game/Buff/RecoveryBuff.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Pool/PoolManager.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Utils/ParticleController.h"

namespace Velto {

namespace {

float InitialOf(const std::shared_ptr<IHealth>& health) {
    if (!health) {
        throw std::invalid_argument("RecoveryBuff needs the health it heals");
    }
    return health->InitialHealth();
}

}  // namespace

// _health is declared before _heal and _maxHealth, so it is filled when they read it, and
// InitialOf throws on null before _maxHealth dereferences it. 5 percent of 200 gives a heal of 10.
RecoveryBuff::RecoveryBuff(EBuff type, std::shared_ptr<IHealth> health, int duration, float healPercent,
                           engine::TemplateRef<ParticleController> vfx, engine::Transform* transform)
    : _type(type),
      _vfx(std::move(vfx)),
      _health(std::move(health)),
      _heal(healPercent * 0.01f * InitialOf(_health)),
      _maxHealth(_health->InitialHealth()),
      _unitTransform(transform),
      _seconds(duration) {}

void RecoveryBuff::Update() {
    if (!CountSecond(_secondTime, _seconds, engine::World::Current().GetClock().deltaTime())) {
        return;
    }
    // The second is already spent here, so time at full health still uses up the duration.
    if (_health->CurrentHealth() >= _maxHealth) {
        return;
    }
    _health->Increase(_heal);
    engine::Transform* at = _unitTransform.Get();
    if (_vfx && at != nullptr) {
        PoolManager::GetPool(_vfx, at->position());
    }
}

bool RecoveryBuff::Condition() {
    return _health->CurrentHealth() > 0.0f && _seconds > 0;
}

}  // namespace Velto
