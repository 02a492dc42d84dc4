#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Transform;
}

namespace engine::ui {
class FeedbackPlayer;
class RectTransform;
}  // namespace engine::ui

class HealthBar;
class IHealth;

// The units' health bars on the battle canvas. Bars are made on demand as children of the container and
// never destroyed during the game: a released bar (object inactive) is free, and SpawnHealthBar reuses the
// first free one in the order the bars were made. Switched off as a whole (the container's object inactive)
// it draws nothing and keeps its bindings.
class HealthBarsContainer final : public engine::Component {
public:
    HealthBarsContainer() = default;

    // Authored: the canvas rectangle whose size the bars scale the viewport by.
    engine::Ref<engine::ui::RectTransform> _canvas;
    // Authored: the heal text's player that the bars it binds (and the towers' bars it attaches) play.
    engine::Ref<engine::ui::FeedbackPlayer> _playerIncrease;

    // Binds a free or new bar. A health that still has a bar (its holder was removed and came back) has that
    // bar released first, so one health never drives two bars.
    HealthBar& SpawnHealthBar(engine::Transform* target, std::shared_ptr<IHealth> health,
                              const glm::vec2& size, const engine::render::Color& color, bool isValueShowed);
    void InitHealthBar(HealthBar& healthBar, engine::Transform* target, std::shared_ptr<IHealth> health,
                       const glm::vec2& size, const engine::render::Color& color, bool isValueShowed);
    // Releases the last bar bound to the health; nothing when none is.
    void DestroyHealthBar(const IHealth* health);
    void OnTargetMissed(HealthBar& healthBar);
    // Releases every bar (round end).
    void Deactivate();
    // Releases the bars whose holder is off the field (its anchor gone or inactive); the others keep theirs.
    void DeactivateOffField();
    void UpgradeHealthBar(const IHealth& health);
    void HealthBarVisible(const IHealth* health, bool isVisible);

    // Gives a tower's own bar a view on this canvas that follows the bar's object (the tower's anchor) and
    // shows the health as a number. Once per bar; a bar that already has a view keeps it.
    void AttachTowerBar(HealthBar& towerBar);

    // Every bar made, in order of making.
    std::vector<HealthBar*> HealthBars() const;
    // The bar bound to the health (the last one), or none.
    HealthBar* BarOf(const IHealth* health) const;

private:
    HealthBar& CreateBar();
    // A bar's rectangle, visible part and fills under the container, wired into the bar.
    void BuildView(HealthBar& bar, const std::string& name, const glm::vec2& size);
    glm::vec2 CanvasSize() const;

    std::vector<engine::Ref<HealthBar>> _healthBars;
};
