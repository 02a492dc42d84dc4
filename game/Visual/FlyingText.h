#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/tween/Gradient.h"
#include "game/Core/Singleton.h"

class Unit;

namespace Velto {

// Floating texts over the battle: damage numbers and the "+XP" over a dying enemy unit. It raises the events
// that the indicators panel draws.
class FlyingText final : public Singleton<FlyingText> {
public:
    FlyingText() = default;

    // Raises OnDamageEvent (damage, icon, colour, position); when there is no instance, nothing happens.
    static void TextFeedback(float damage, const glm::vec3& position, const std::string& icon,
                             const engine::Gradient* color);
    // Raises OnDieUnit.
    static void DieFeedback(Unit& unit);

    engine::Event<float, const std::string&, const engine::Gradient*, const glm::vec3&>& OnDamageEvent() {
        return _onDamage;
    }
    engine::Event<Unit&>& OnDieUnit() { return _onDieUnit; }

    void Awake() override;
    void OnDestroy() override;

private:
    // The instance that texts go to: a hit never creates the singleton, and finding it costs nothing.
    static inline engine::Ref<FlyingText> _active;

    engine::Event<float, const std::string&, const engine::Gradient*, const glm::vec3&> _onDamage;
    engine::Event<Unit&> _onDieUnit;
};

}  // namespace Velto
