#pragma once

#include <memory>

#include "game/Unit/Component/HealthBase.h"

// A unit's health, one per unit object (kept across pooling). Increase does nothing at all at full health;
// otherwise it adds, caps at the properties' MaxHealth, and reports the amount asked for.
class UnitHealth final : public HealthBase {
public:
    explicit UnitHealth(std::shared_ptr<UnitProperties> properties) : HealthBase(std::move(properties)) {}

    void Increase(float heal) override;
};
