#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/tween/Gradient.h"

// What an attacker hits: where it aims and how the damage is taken.
class IDamagable {
public:
    virtual ~IDamagable() = default;

    // The holder's radius, added to an attacker's reach.
    virtual float OffsetDistance() const = 0;
    // CurrentHealth / InitialHealth clamped to 0..1; 0 when InitialHealth is 0.
    virtual float HealthPercentage() const = 0;
    // The point an attacker standing at `from` aims at.
    virtual glm::vec3 GetPosition(const glm::vec3& from) const = 0;
    // Nothing when HealthPercentage is 0 or below. The icon (a sprite name, empty for none) and the colour
    // (none allowed) style the floating damage number.
    virtual void TakeDamage(float damage, const std::string& icon = {},
                            const engine::Gradient* color = nullptr) = 0;
};
