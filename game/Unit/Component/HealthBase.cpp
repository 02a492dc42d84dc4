/*
 * Counts damage against health and announces survived hits and, once per life, the death; Restart
 * begins a new life at full health.
 */
#include "game/Unit/Component/HealthBase.h"

#include "game/Unit/UnitProperties.h"

HealthBase::HealthBase(std::shared_ptr<UnitProperties> properties) : _properties(std::move(properties)) {
    HealthBase::Restart();
}

void HealthBase::Restart() {
    _isDie = false;
    _currentHealth = _properties->MaxHealth;
    _initialHealth = _properties->MaxHealth;
}

void HealthBase::Reduce(float damage) {
    if (_isDie) {
        return;
    }
    _currentHealth -= damage;
    if (_currentHealth > 0.0f) {
        _onChangeHealth.Invoke(damage);
    }
    // Read again: a handler of the change may have changed the health.
    if (_currentHealth <= 0.0f && !_isDie) {
        // Set before the event, so a handler that calls Reduce again returns at once.
        _isDie = true;
        _died.Invoke();
    }
}
