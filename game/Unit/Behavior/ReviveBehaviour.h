#pragma once

#include <memory>

#include "game/Unit/Behavior/LethalHitRescue.h"

namespace Velto::Velto_Runeclash::Skills {
class ReviveSkillConfig;
}

namespace UnitSystem {

// Once a life, with a chance of v % drawn at every hit, a lethal hit instead brings the unit back to its
// maximum health.
class ReviveBehaviour final : public LethalHitRescue {
public:
    ReviveBehaviour(std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
                    const ::Velto::Velto_Runeclash::Skills::ReviveSkillConfig& config, float value);

protected:
    float RescuedDamage(float current, float damage) const override;

private:
    float _maxHealth;
};

}  // namespace UnitSystem
