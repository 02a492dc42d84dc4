#pragma once

// A tower upgrade's health and price (kept for the designers; no part of the game reads it).
class TowerUpgradeConfig {
public:
    int _health = 0;
    int _price = 0;

    int Health() const { return _health; }
    int Price() const { return _price; }
};
