#pragma once

#include <memory>

#include "game/Unit/Behavior/LethalHitRescue.h"

namespace Velto::Velto_Runeclash::Skills {
class SecondWindSkillConfig;
}

namespace UnitSystem {

// Once a life, with a chance of v % drawn at every hit, a lethal hit leaves the unit at Remainder health.
class SecondWindBehaviour final : public LethalHitRescue {
public:
    SecondWindBehaviour(std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
                        const ::Velto::Velto_Runeclash::Skills::SecondWindSkillConfig& config, float value);

protected:
    float RescuedDamage(float current, float damage) const override;

private:
    float _remainder;
};

}  // namespace UnitSystem
