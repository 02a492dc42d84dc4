#pragma once

#include <memory>

#include "engine/core/TemplateRef.h"
#include "game/Buff/IBuff.h"

class IDamagable;
class ParticleController;

namespace Velto {

// Holds its holder still (the receiver puts it in Waiting) for `duration` seconds. Active while the watched
// damage intake (the creating skill's choice) lives and seconds are left.
class StunBuff final : public IBuff {
public:
    StunBuff(EBuff type, std::shared_ptr<IDamagable> damagable, int duration,
             engine::TemplateRef<ParticleController> vfx);

    EBuff Type() const override { return _type; }
    void SetType(EBuff type) override { _type = type; }
    void Update() override;
    bool Condition() override;

    const engine::TemplateRef<ParticleController>& Vfx() const { return _vfx; }
    int SecondsLeft() const { return _seconds; }

private:
    EBuff _type;
    engine::TemplateRef<ParticleController> _vfx;
    std::shared_ptr<IDamagable> _damagable;
    int _seconds;
    float _secondTime = 0.0f;
};

}  // namespace Velto
