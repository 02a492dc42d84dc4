/*
 * Declares the unit variant whose attack needs a bullet template and a place to fire from.
 */
#pragma once

#include "engine/core/TemplateRef.h"
#include "game/Unit/Unit.h"

class Bullet;

// A unit that fires bullets.
class RangeUnit final : public Unit {
public:
    RangeUnit() = default;

    const engine::TemplateRef<Bullet>& BulletPrefab() const { return _bulletPrefab; }
    // Null until set from outside, as no method of this class assigns it.
    engine::Transform* BulletSpawn() const { return _bulletSpawn; }

protected:
    ComponentContainer BuildContainer() override;
    void InitBehaviour() override;

private:
    friend class UnitTemplateBuilder;

    engine::TemplateRef<Bullet> _bulletPrefab;
    engine::Transform* _bulletSpawn = nullptr;
};
