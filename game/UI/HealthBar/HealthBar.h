#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::render {
class Camera;
}

namespace engine::ui {
class FeedbackPlayer;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class IHealth;

// A health bar on the battle canvas, bound to one health at a time: a unit's bar (from the container,
// following the unit's anchor) or a tower's own bar (following the tower's anchor). The fill drops at once;
// the back fill follows each step `_delay` seconds of game time later. The visible part is hidden while the
// fill is full, so an unhurt holder shows no bar. A bar whose full value is 0 or less draws empty.
//
// Release (OnDied) ends the bar's pending back-fill steps, so a reused bar only ever shows its new holder.
// With drawing off (headless) the bar neither follows its target nor waits: the back fill follows at once.
class HealthBar final : public engine::Component {
public:
    HealthBar() = default;

    // Authored. The visible part, the two filled images, the health number and the heal text's player. The
    // rectangle is the bar's screen rectangle (the bar's own object for a unit's bar).
    engine::Ref<engine::GameObject> _healthBar;
    engine::Ref<engine::ui::Image> _fill;
    engine::Ref<engine::ui::Image> _backFill;
    engine::Ref<engine::ui::Text> _valueText;
    // Plays a heal's "+N" (N rounded up) as floating text over the bar; may be shared by many bars.
    engine::Ref<engine::ui::FeedbackPlayer> _playerIncrease;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    // A tower's bar follows this anchor (none: it stays where it was placed).
    engine::Ref<engine::Transform> _anchor;
    float _delay = 0.2f;

    static constexpr engine::render::Color kDefaultColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::render::Color kGreenColor{0.0f, 1.0f, 0.0f, 1.0f};

    // A unit's bar: canvasSize is the battle canvas's size, target the anchor it follows; the full value is
    // the health's current value.
    void Init(const glm::vec2& canvasSize, engine::Transform* target, const glm::vec2& size,
              std::shared_ptr<IHealth> health, const engine::render::Color& color, bool isValueShowed);
    // A tower's own bar; it binds its health the first time only (a tower keeps its health object).
    void Init(std::shared_ptr<IHealth> health, bool isValueShowed, bool isColorChanged);

    void OnTakeDamage(float damage);
    void IncreaseHealth(float health, float increase);
    void ChangeHealth(float value);
    // Unbinds the bar and deactivates its object (it is free again).
    void OnDied();
    void Fade();
    void UnFade();
    void ChangeVisible(bool isVisible);
    void Upgrade(const IHealth& health);
    void SetHealth(float health);

    // The canvas size a tower's bar scales the viewport by (a unit's bar gets it at Init).
    void SetCanvasSize(const glm::vec2& size) { _canvasSize = size; }
    // The canvas whose current size the bar follows by, when given (its size is known only once laid out).
    void SetCanvas(engine::ui::RectTransform* canvas);

    const std::shared_ptr<IHealth>& Health() const { return _health; }
    float FullValue() const { return _fullValue; }
    // The anchor the bar follows, or none.
    engine::Transform* Target() const { return _targetPosition.Get(); }
    bool IsImageVisible() const;
    bool IsActive() const { return _isActive; }
    engine::Event<HealthBar&>& TargetMissed() { return _targetMissed; }

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Listen();
    // A tower's view lives on the canvas, apart from the bar's own object.
    void SetViewActive(bool active);
    void StopListening();
    void FillAll();
    void ShowValue();
    void PlayIncrease(float increase);
    float Step(float value) const;
    bool FillIsFull() const;
    // Whether this world draws (headless runs switch drawing off).
    static bool IsDrawn();
    void ApplyBackFill(float value);
    engine::async::Task<> ChangeBackFill(float value, engine::async::CancellationToken token);

    std::shared_ptr<IHealth> _health;
    glm::vec2 _canvasSize{0.0f};
    engine::Ref<engine::Transform> _targetPosition;
    engine::Ref<engine::render::Camera> _camera;
    engine::Ref<engine::ui::RectTransform> _canvas;
    bool _hasTarget = false;
    // Where LateUpdate last put the bar (it alone moves it), so that a bar standing still is not moved.
    glm::vec2 _placedAt{0.0f};
    bool _placed = false;
    bool _isActive = false;
    float _fullValue = 0.0f;
    engine::async::CancellationTokenSource _waits;
    engine::EventHandlerId _changeHandler = 0;
    engine::EventHandlerId _increaseHandler = 0;
    engine::EventHandlerId _diedHandler = 0;
    engine::Event<HealthBar&> _targetMissed;
};
