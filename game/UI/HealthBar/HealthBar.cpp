/*
 * Shows one holder's health as a front fill that changes at once and a back fill that trails after
 * a delay, and keeps the bar over its holder on the canvas. One Init serves units, with a target
 * passed in, the other towers, with the authored _anchor. Both subscribe to the health's events,
 * which then drive the fills, until OnDied lets the holder go and frees the bar for another Init.
 * Where nothing is drawn, the delay, the floating text and the following are skipped, but the
 * fills still change.
 */
#include "game/UI/HealthBar/HealthBar.h"

#include <cmath>
#include <string>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/FloatingTextFeedback.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Unit/Interfaces/IHealth.h"

namespace {

// Cuts off the fraction: 99.9 shows as 99, and 0.4 as 0.
std::string WholeNumber(float value) {
    return std::to_string(static_cast<int>(value));
}

}  // namespace

void HealthBar::Init(const glm::vec2& canvasSize, engine::Transform* target, const glm::vec2& size,
                     std::shared_ptr<IHealth> health, const engine::render::Color& color,
                     bool isValueShowed) {
    if (!health) {
        throw std::invalid_argument("HealthBar::Init: a unit's bar needs a health");
    }
    if (_health) {
        // A bar still bound to another holder is released first, which drops its subscriptions and
        // waiting steps. OnDied also deactivates the object, hence the activation after it.
        OnDied();
        gameObject().SetActive(true);
    }
    _canvasSize = canvasSize;
    _placed = false;
    _targetPosition = target;
    _hasTarget = target != nullptr;
    _health = std::move(health);
    _camera = engine::render::Camera::main();
    // The health at this moment counts as full, so the bar starts full even for a holder that is
    // already hurt.
    _fullValue = _health->CurrentHealth();
    Fade();
    if (auto* rect = _rectTransform.Get()) {
        rect->SetSizeDelta(size);
    }
    if (auto* text = _valueText.Get()) {
        text->gameObject().SetActive(isValueShowed);
        if (isValueShowed) {
            text->SetText(WholeNumber(_health->CurrentHealth()));
        }
    }
    if (auto* fill = _fill.Get()) {
        fill->SetColor(color);
    }
    Listen();
    _isActive = true;
    // Following is per-frame work that only a drawn world needs.
    SetEnabled(IsDrawn());
    FillAll();
}

void HealthBar::Init(std::shared_ptr<IHealth> health, bool isValueShowed, bool isColorChanged) {
    // A tower bar that still has its health keeps it and ignores the argument, so the call can be
    // repeated to reset the bar. After OnDied a health has to be passed again.
    if (!_health) {
        if (!health) {
            throw std::invalid_argument("HealthBar::Init: a tower's bar needs a health");
        }
        _health = std::move(health);
        Listen();
    }
    _targetPosition = _anchor;
    _placed = false;
    _hasTarget = _anchor.Get() != nullptr;
    SetViewActive(true);
    _fullValue = _health->CurrentHealth();
    Fade();
    if (auto* text = _valueText.Get(); text != nullptr && isValueShowed) {
        text->gameObject().SetActive(true);
        text->SetText(WholeNumber(_health->CurrentHealth()));
    }
    if (auto* fill = _fill.Get()) {
        fill->SetColor(isColorChanged ? kGreenColor : kDefaultColor);
    }
    _isActive = true;
    FillAll();
}

// Removes the old handlers first, so a repeated call does not count each change twice. The
// handlers capture this, which is why OnDestroy has to remove them.
void HealthBar::Listen() {
    StopListening();
    _changeHandler = _health->OnChangeHealth().Add([this](float damage) { OnTakeDamage(damage); });
    _increaseHandler = _health->OnIncreaseHealth().Add(
        [this](float health, float increase) { IncreaseHealth(health, increase); });
    _diedHandler = _health->Died().Add([this] { OnDied(); });
}

// Must run while _health is still the object the handlers were added to; OnDied therefore calls it
// before the reset.
void HealthBar::StopListening() {
    if (!_health) {
        return;
    }
    _health->OnChangeHealth().Remove(_changeHandler);
    _health->OnIncreaseHealth().Remove(_increaseHandler);
    _health->Died().Remove(_diedHandler);
    _changeHandler = _increaseHandler = _diedHandler = 0;
}

// Turns health into a share of the bar: 25 of a full 100 is 0.25. A full value of zero or less
// gives 0 instead of a division by zero.
float HealthBar::Step(float value) const {
    return _fullValue > 0.0f ? value / _fullValue : 0.0f;
}

bool HealthBar::FillIsFull() const {
    const auto* fill = _fill.Get();
    return fill != nullptr && fill->fillAmount() >= 1.0f;
}

void HealthBar::FillAll() {
    // A full value of 0 or less has nothing to count against: the bar draws empty.
    const float amount = _fullValue > 0.0f ? 1.0f : 0.0f;
    if (auto* fill = _fill.Get()) {
        fill->SetFillAmount(amount);
    }
    if (auto* back = _backFill.Get()) {
        back->SetFillAmount(amount);
    }
    Fade();
}

void HealthBar::OnTakeDamage(float damage) {
    // Tested before the fill shrinks: a full bar is hidden, and the hit that ends its fullness is
    // what reveals it.
    if (FillIsFull()) {
        UnFade();
    }
    ChangeHealth(-damage);
}

void HealthBar::IncreaseHealth(float /*health*/, float increase) {
    PlayIncrease(increase);
    ChangeHealth(increase);
}

void HealthBar::PlayIncrease(float increase) {
    engine::ui::FeedbackPlayer* player = _playerIncrease.Get();
    // Headless with drawing off nobody sees the text: a heal costs nothing more there.
    if (player == nullptr || !IsDrawn() || !player->CanPlay()) {
        return;
    }
    // Rounds up, so a heal of 2.3 reads +3 and a small fraction does not read +0.
    const std::string text = "+" + std::to_string(static_cast<long long>(std::ceil(increase)));
    for (const auto& feedback : player->Feedbacks()) {
        if (auto* floating = dynamic_cast<engine::ui::FloatingTextFeedback*>(feedback.get())) {
            floating->value = text;
        }
    }
    // Over what the bar shows: its holder's anchor, else where the bar itself stands.
    const engine::Transform* at = _targetPosition.Get();
    player->PlayAt(at != nullptr ? at->position() : transform().position(), 1.0f);
}

// Adds a step to the fill and does not recompute it from the health. A hit of 25 on a full 100
// takes the front fill from 1 to 0.75 now and the back fill by the same step after _delay.
void HealthBar::ChangeHealth(float value) {
    if (auto* fill = _fill.Get()) {
        fill->SetFillAmount(fill->fillAmount() + Step(value));
    }
    if (!IsDrawn()) {
        // Headless with drawing off nobody sees the back fill trail: it follows at once, with no wait.
        ApplyBackFill(value);
        return;
    }
    ChangeBackFill(value, _waits.Token()).Forget();
}

// A world without a render system counts as drawn; only one that is present and disabled turns the
// visual work off.
bool HealthBar::IsDrawn() {
    const auto* render = engine::World::Current().TryExtension<engine::render::RenderSystem>();
    return render == nullptr || render->enabled();
}

void HealthBar::ApplyBackFill(float value) {
    // An inactive bar keeps its back fill as it is.
    if (auto* back = _backFill.Get(); back != nullptr && gameObject().activeInHierarchy()) {
        back->SetFillAmount(back->fillAmount() + Step(value));
    }
    ShowValue();
    // Back at full health, the bar hides again until the next hit.
    if (FillIsFull()) {
        Fade();
    }
}

engine::async::Task<> HealthBar::ChangeBackFill(float value, engine::async::CancellationToken token) {
    const int ms = static_cast<int>(_delay * 1000.0f);
    try {
        // The token is cancelled by OnDied and OnDestroy, so a late step reaches neither the next
        // holder's bar nor a destroyed one.
        co_await engine::async::DelayMs(ms, engine::async::DelayType::GameTime, token);
    } catch (const engine::async::OperationCanceledException&) {
        co_return;
    }
    ApplyBackFill(value);
}

void HealthBar::ShowValue() {
    if (auto* text = _valueText.Get(); text != nullptr && _health && text->gameObject().activeSelf()) {
        text->SetText(WholeNumber(_health->CurrentHealth()));
    }
}

// Lets go of the holder and hides the bar. It is the handler of the health's Died event, and the
// unit Init calls it as well to take over a bar in use.
void HealthBar::OnDied() {
    StopListening();
    // Steps still waiting belong to this holder: they end here, not when the bar is destroyed.
    _waits.CancelNow();
    // A cancelled source stays cancelled, so the next holder's steps need a new one or they would
    // end at once.
    _waits = engine::async::CancellationTokenSource();
    _targetPosition.Reset();
    _placed = false;
    _hasTarget = false;
    // A bar with an anchor is a tower's; it keeps its canvas size, and the anchor stays for the
    // next Init.
    const bool tower = _anchor.Get() != nullptr;
    if (!tower) {
        _canvasSize = glm::vec2(0.0f);
    }
    _health.reset();
    _isActive = false;
    if (auto* text = _valueText.Get(); text != nullptr && text->gameObject().activeSelf()) {
        text->gameObject().SetActive(false);
    }
    SetViewActive(false);
    gameObject().SetActive(false);
}

void HealthBar::SetViewActive(bool active) {
    // Skipped when the rectangle sits on the bar's own object, whose active state is handled
    // separately.
    if (auto* rect = _rectTransform.Get(); rect != nullptr && &rect->gameObject() != &gameObject()) {
        rect->gameObject().SetActive(active);
    }
}

void HealthBar::SetCanvas(engine::ui::RectTransform* canvas) {
    _canvas = canvas;
}

void HealthBar::Fade() {
    if (auto* part = _healthBar.Get()) {
        part->SetActive(false);
    }
}

void HealthBar::UnFade() {
    if (auto* part = _healthBar.Get()) {
        part->SetActive(true);
    }
}

void HealthBar::ChangeVisible(bool isVisible) {
    if (isVisible) {
        UnFade();
    } else {
        Fade();
    }
}

bool HealthBar::IsImageVisible() const {
    const auto* part = _healthBar.Get();
    return part != nullptr && part->activeSelf();
}

// Makes the given health's current value the new full mark. Later steps are measured against it:
// at 200 a hit of 25 moves the fill by 0.125, where at 100 it moved 0.25.
void HealthBar::Upgrade(const IHealth& health) {
    _fullValue = health.CurrentHealth();
    Fade();
    ShowValue();
}

void HealthBar::SetHealth(float health) {
    _fullValue = health;
    Fade();
}

void HealthBar::LateUpdate() {
    if (!_isActive || !_hasTarget) {
        return;
    }
    engine::Transform* target = _targetPosition.Get();
    if (target == nullptr) {
        // Cleared before the event, so a lost target is reported once and not every frame, and a
        // listener may bind the bar anew.
        _hasTarget = false;
        _targetMissed.Invoke(*this);
        return;
    }
    // Headless with drawing off nobody sees the bar: following it would only cost.
    if (!IsDrawn()) {
        return;
    }
    if (_camera.Get() == nullptr) {
        _camera = engine::render::Camera::main();
    }
    engine::render::Camera* camera = _camera.Get();
    engine::ui::RectTransform* rect = _rectTransform.Get();
    if (camera == nullptr || rect == nullptr) {
        return;
    }
    // Read again each frame, so the bar stays in place when the canvas changes size; without a
    // canvas the size given to Init holds.
    if (const engine::ui::RectTransform* canvas = _canvas.Get()) {
        const engine::render::Rect area = canvas->rect();
        _canvasSize = glm::vec2(area.width, area.height);
    }
    // Viewport coordinates are shares of the picture: on a 1080 by 1920 canvas, (0.5, 0.25)
    // becomes (540, 480).
    const glm::vec3 viewport = camera->WorldToViewportPoint(target->position());
    const glm::vec2 at(_canvasSize.x * viewport.x, _canvasSize.y * viewport.y);
    // A holder standing still (fighting) leaves its bar and the bar's parts where they are, unchanged.
    if (!_placed || at != _placedAt) {
        rect->SetAnchoredPosition(at);
        _placedAt = at;
        _placed = true;
    }
}

// The health may outlive the bar, so both its handlers and the waiting steps, which use this
// object, must end here.
void HealthBar::OnDestroy() {
    StopListening();
    _waits.CancelNow();
}
