#pragma once

#include <memory>

#include "engine/core/Component.h"

class IHealth;

// A tower's own health bar. Init binds it to a health (green fill when isColorChange, else red); its image is
// shown or hidden with ChangeVisible.
class HealthBar final : public engine::Component {
public:
    HealthBar() = default;

    void Init(std::shared_ptr<IHealth> health, bool isValueShowed, bool isColorChange);
    void ChangeVisible(bool isVisible);

    const std::shared_ptr<IHealth>& Health() const { return _health; }
    bool IsImageVisible() const { return _imageVisible; }
    bool IsGreen() const { return _green; }

private:
    std::shared_ptr<IHealth> _health;
    bool _valueShowed = false;
    bool _green = false;
    bool _imageVisible = false;
};
