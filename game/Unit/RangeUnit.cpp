/*
 * Adds the bullet data to the container that skills receive, and builds the ranged attack from the
 * same two fields.
 */
#include "game/Unit/RangeUnit.h"

#include "game/Unit/Behavior/RangeClassic.h"
#include "game/Unit/Component/UnitDamageHandler.h"

ComponentContainer RangeUnit::BuildContainer() {
    // The base version sets BulletSpawn to null, so it has to run before these assignments.
    ComponentContainer container = Unit::BuildContainer();
    container.BulletSpawn = _bulletSpawn;
    container.BulletPrefab = _bulletPrefab;
    return container;
}

void RangeUnit::InitBehaviour() {
    _damagableBehaviour = std::make_shared<UnitDamageHandler>(_properties, transform(), Health());
    _actionBehaviour = std::make_shared<UnitSystem::RangeClassic>(transform(), HitClip, _bulletPrefab,
                                                                  _bulletSpawn, _properties);
}
