/*
 * Counts a stun down by the world's frame time. UnitBuffReceiver calls Update and then Condition
 * in the same pass, so a stun that runs out in a tick is dropped right after it.
 */
#include "game/Buff/StunBuff.h"

#include "engine/core/World.h"
#include "game/Unit/Interfaces/IDamagable.h"
#include "game/Utils/ParticleController.h"

namespace Velto {

StunBuff::StunBuff(EBuff type, std::shared_ptr<IDamagable> damagable, int duration,
                   engine::TemplateRef<ParticleController> vfx)
    : _type(type), _vfx(std::move(vfx)), _damagable(std::move(damagable)), _seconds(duration) {}

void StunBuff::Update() {
    CountSecond(_secondTime, _seconds, engine::World::Current().GetClock().deltaTime());
}

bool StunBuff::Condition() {
    return _damagable && _damagable->HealthPercentage() > 0.0f && _seconds > 0;
}

}  // namespace Velto
