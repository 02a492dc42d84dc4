#include "game/Unit/Component/UnitHealth.h"

#include "game/Unit/UnitProperties.h"

UnitHealth::UnitHealth(std::shared_ptr<UnitProperties> properties) : _properties(std::move(properties)) {
    Restart();
}

void UnitHealth::Restart() {
    _isDie = false;
    _currentHealth = _properties->MaxHealth;
    _initialHealth = _properties->MaxHealth;
}

void UnitHealth::Reduce(float damage) {
    if (_isDie) {
        return;
    }
    _currentHealth -= damage;
    if (_currentHealth > 0.0f) {
        _onChangeHealth.Invoke(damage);
    }
    // Read again: a handler of the change may have changed the health.
    if (_currentHealth <= 0.0f && !_isDie) {
        _isDie = true;
        _died.Invoke();
    }
}

void UnitHealth::Increase(float heal) {
    if (_currentHealth == _initialHealth) {
        return;
    }
    _currentHealth += heal;
    if (_currentHealth > _properties->MaxHealth) {
        _currentHealth = _properties->MaxHealth;
    }
    _onIncreaseHealth.Invoke(_currentHealth, heal);
}
