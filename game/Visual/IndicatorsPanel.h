#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Gradient.h"

namespace engine::ui {
class FeedbackPlayer;
class FloatingTextFeedback;
class RectTransform;
}  // namespace engine::ui

namespace Velto {
class FlyingText;
}

class Unit;

// The floating texts of a battle on the battle canvas: damage numbers (rounded up) and "+XP" over a dying
// enemy unit, played by one feedback player's floating-text feedback. It shows what FlyingText relays.
class IndicatorsPanel final : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ui::RectTransform> _canvas;
    engine::Ref<engine::ui::FeedbackPlayer> _feedbackPlayer;
    engine::Gradient _colorUnitDamage;
    engine::Gradient _colorTakeXp;

    // Listens to the relay's two events (until this panel or the relay goes).
    void Bind(Velto::FlyingText& flyingText);

    void SpawnDamageText(float damage, const std::string& icon, const engine::Gradient* col,
                         const glm::vec3& position);
    void SpawnXp(Unit& unit);

    engine::ui::RectTransform* Canvas() const { return _canvas.Get(); }
    // The player's floating-text feedback (the first one), or none.
    engine::ui::FloatingTextFeedback* FeedbackFloatingText() const;

    void OnDestroy() override;

private:
    void Unbind();
    bool CanShow() const;

    engine::Ref<Velto::FlyingText> _flyingText;
    engine::EventHandlerId _damageHandler = 0;
    engine::EventHandlerId _dieHandler = 0;
};
