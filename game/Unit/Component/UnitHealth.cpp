/*
 * Applies healing to a unit and notifies listeners.
 */
#include "game/Unit/Component/UnitHealth.h"

#include "game/Unit/UnitProperties.h"

void UnitHealth::Increase(float heal) {
    if (_currentHealth == _initialHealth) {
        return;
    }
    _currentHealth += heal;
    if (_currentHealth > _properties->MaxHealth) {
        _currentHealth = _properties->MaxHealth;
    }
    // With MaxHealth 100, healing 30 from 90 reports 100 and 30.
    _onIncreaseHealth.Invoke(_currentHealth, heal);
}
