#pragma once

#include <memory>

#include "game/Unit/Interfaces/IHealth.h"

class UnitProperties;

// A tower's health. Unlike a unit, Increase always reports (also when the tower was already full).
class TowerHealth final : public IHealth {
public:
    explicit TowerHealth(std::shared_ptr<UnitProperties> properties);

    bool IsDie() const override { return _isDie; }
    float CurrentHealth() const override { return _currentHealth; }
    float InitialHealth() const override { return _initialHealth; }
    engine::Event<float>& OnChangeHealth() override { return _onChangeHealth; }
    engine::Event<float, float>& OnIncreaseHealth() override { return _onIncreaseHealth; }
    engine::Event<>& Died() override { return _died; }
    void Restart() override;
    void Reduce(float damage) override;
    void Increase(float heal) override;

private:
    std::shared_ptr<UnitProperties> _properties;
    int _workload = 0;  // not used
    bool _isDie = false;
    float _currentHealth = 0.0f;
    float _initialHealth = 0.0f;
    engine::Event<float> _onChangeHealth;
    engine::Event<float, float> _onIncreaseHealth;
    engine::Event<> _died;
};
