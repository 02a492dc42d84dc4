#include "game/UI/HealthBar/HealthBar.h"

void HealthBar::Init(std::shared_ptr<IHealth> health, bool isValueShowed, bool isColorChange) {
    _health = std::move(health);
    _valueShowed = isValueShowed;
    _green = isColorChange;
}

void HealthBar::ChangeVisible(bool isVisible) {
    _imageVisible = isVisible;
}
