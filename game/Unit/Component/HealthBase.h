#pragma once

#include <memory>

#include "game/Unit/Interfaces/IHealth.h"

class UnitProperties;

// What a unit's and a tower's health share: the state, the events, Restart and Reduce by the contract of
// IHealth. The two differ only in how they heal.
class HealthBase : public IHealth {
public:
    bool IsDie() const override { return _isDie; }
    // Final: a damage intake that knows its health is one reads them without a virtual call.
    float CurrentHealth() const final { return _currentHealth; }
    float InitialHealth() const final { return _initialHealth; }
    engine::Event<float>& OnChangeHealth() override { return _onChangeHealth; }
    engine::Event<float, float>& OnIncreaseHealth() override { return _onIncreaseHealth; }
    engine::Event<>& Died() override { return _died; }
    void Restart() override;
    void Reduce(float damage) override;

protected:
    // Full at the properties' MaxHealth.
    explicit HealthBase(std::shared_ptr<UnitProperties> properties);

    std::shared_ptr<UnitProperties> _properties;
    bool _isDie = false;
    float _currentHealth = 0.0f;
    float _initialHealth = 0.0f;
    engine::Event<float> _onChangeHealth;
    engine::Event<float, float> _onIncreaseHealth;
    engine::Event<> _died;
};
