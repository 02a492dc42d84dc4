#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/Buff/IBuff.h"

namespace engine {
class Transform;
}
class IHealth;
class ParticleController;

namespace Velto {

// Heals its holder once a second for `duration` seconds by a share of the maximum health, both fixed when the
// buff is made; a tick at full health heals nothing and shows nothing. Each heal takes a one-shot effect from
// the pool at the holder's position. Active while the holder lives and seconds are left.
class RecoveryBuff final : public IBuff {
public:
    RecoveryBuff(EBuff type, std::shared_ptr<IHealth> health, int duration, float healPercent,
                 engine::TemplateRef<ParticleController> vfx, engine::Transform* transform);

    EBuff Type() const override { return _type; }
    void SetType(EBuff type) override { _type = type; }
    void Update() override;
    bool Condition() override;

    const engine::TemplateRef<ParticleController>& Vfx() const { return _vfx; }
    float Heal() const { return _heal; }
    float MaxHealth() const { return _maxHealth; }
    int SecondsLeft() const { return _seconds; }

private:
    EBuff _type;
    engine::TemplateRef<ParticleController> _vfx;
    std::shared_ptr<IHealth> _health;
    float _heal;
    float _maxHealth;
    engine::Ref<engine::Transform> _unitTransform;
    int _seconds;
    float _secondTime = 0.0f;
};

}  // namespace Velto
