#include "game/Tower/TowerHealth.h"

#include "game/Unit/UnitProperties.h"

TowerHealth::TowerHealth(std::shared_ptr<UnitProperties> properties) : _properties(std::move(properties)) {
    Restart();
}

void TowerHealth::Restart() {
    _isDie = false;
    _currentHealth = _properties->MaxHealth;
    _initialHealth = _properties->MaxHealth;
}

void TowerHealth::Reduce(float damage) {
    if (_isDie) {
        return;
    }
    _currentHealth -= damage;
    if (_currentHealth > 0.0f) {
        _onChangeHealth.Invoke(damage);
    }
    if (_currentHealth <= 0.0f && !_isDie) {
        _isDie = true;
        _died.Invoke();
    }
}

void TowerHealth::Increase(float heal) {
    _currentHealth += heal;
    if (_currentHealth > _initialHealth) {
        _currentHealth = _initialHealth;
    }
    _onIncreaseHealth.Invoke(_currentHealth, heal);
}
