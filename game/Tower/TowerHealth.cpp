/*
 * Adds a heal, caps it at the initial health and reports the full requested amount.
 */
#include "game/Tower/TowerHealth.h"

void TowerHealth::Increase(float heal) {
    _currentHealth += heal;
    if (_currentHealth > _initialHealth) {
        _currentHealth = _initialHealth;
    }
    _onIncreaseHealth.Invoke(_currentHealth, heal);
}
