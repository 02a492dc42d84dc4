#pragma once

#include "engine/core/TemplateRef.h"
#include "game/Unit/Unit.h"

class ParticleController;
class UnitTemplateBuilder;

namespace UnitSystem {

// A unit that strikes in close combat.
class MeleeUnit final : public Unit {
public:
    MeleeUnit() = default;

protected:
    void InitBehaviour() override;

private:
    friend class ::UnitTemplateBuilder;

    engine::TemplateRef<ParticleController> _hitVfx;
};

}  // namespace UnitSystem
