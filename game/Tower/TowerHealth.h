#pragma once

#include <memory>

#include "game/Unit/Component/HealthBase.h"

// A tower's health. Unlike a unit, Increase always reports (also when the tower was already full).
class TowerHealth final : public HealthBase {
public:
    explicit TowerHealth(std::shared_ptr<UnitProperties> properties) : HealthBase(std::move(properties)) {}

    void Increase(float heal) override;

private:
    int _workload = 0;  // not used
};
