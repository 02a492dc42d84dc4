/*
 * Supplies the close-combat version of the per-life behaviours: a fresh damage handler and a melee
 * attack, both reading the unit's shared properties.
 */
#include "game/Unit/MeleeUnit.h"

#include "game/Unit/Behavior/MeleeClassic.h"
#include "game/Unit/Component/UnitDamageHandler.h"

namespace UnitSystem {

void MeleeUnit::InitBehaviour() {
    _damagableBehaviour = std::make_shared<UnitDamageHandler>(_properties, transform(), Health());
    _actionBehaviour =
        std::make_shared<MeleeClassic>(transform(), HitClip, _hitVfx, _hitContactSpot, _properties);
}

}  // namespace UnitSystem
