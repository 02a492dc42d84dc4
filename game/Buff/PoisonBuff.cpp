/*
 * Counts clock time down in whole seconds and turns each one into a hit on the held damagable,
 * until Condition reports the poison spent.
 */
#include "game/Buff/PoisonBuff.h"

#include "engine/core/World.h"
#include "game/Unit/Interfaces/IDamagable.h"
#include "game/Utils/ParticleController.h"

namespace Velto {

PoisonBuff::PoisonBuff(EBuff type, std::shared_ptr<IDamagable> damagable, int duration, float damage,
                       std::string icon, engine::Gradient color, engine::TemplateRef<ParticleController> vfx)
    : _type(type),
      _vfx(std::move(vfx)),
      _damage(damage),
      _damagable(std::move(damagable)),
      _seconds(duration),
      _icon(std::move(icon)),
      _color(std::move(color)) {}

void PoisonBuff::Update() {
    // The second is counted before the hit, so a duration of 3 leaves 2, 1, 0 and still hits on
    // the last; without a damagable the seconds run down all the same.
    if (CountSecond(_secondTime, _seconds, engine::World::Current().GetClock().deltaTime()) && _damagable) {
        _damagable->TakeDamage(_damage, _icon, &_color);
    }
}

bool PoisonBuff::Condition() {
    return _damagable && _damagable->HealthPercentage() > 0.0f && _seconds > 0;
}

}  // namespace Velto
