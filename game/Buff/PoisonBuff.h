#pragma once

#include <memory>
#include <string>

#include "engine/core/TemplateRef.h"
#include "engine/tween/Gradient.h"
#include "game/Buff/IBuff.h"

class IDamagable;
class ParticleController;

namespace Velto {

// Hurts its holder once a second for `duration` seconds; each hit's floating number wears the poison's icon
// and colour. Active while the holder lives and seconds are left.
class PoisonBuff final : public IBuff {
public:
    PoisonBuff(EBuff type, std::shared_ptr<IDamagable> damagable, int duration, float damage,
               std::string icon, engine::Gradient color, engine::TemplateRef<ParticleController> vfx);

    EBuff Type() const override { return _type; }
    void SetType(EBuff type) override { _type = type; }
    void Update() override;
    bool Condition() override;

    // The looping effect shown on the holder while the poison lasts.
    const engine::TemplateRef<ParticleController>& Vfx() const { return _vfx; }
    float Damage() const { return _damage; }
    int SecondsLeft() const { return _seconds; }

private:
    EBuff _type;
    engine::TemplateRef<ParticleController> _vfx;
    float _damage;
    std::shared_ptr<IDamagable> _damagable;
    int _seconds;
    float _secondTime = 0.0f;
    std::string _icon;
    engine::Gradient _color;
};

}  // namespace Velto
