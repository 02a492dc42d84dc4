/*
 * Keeps the attempt count of a reward button in step with its text, transparency, touchability and
 * tint. Init must run first, as it supplies the canvas group, the captured colours and the count
 * that the other methods work on. TryActivate then shows or hides the button, and RemoveAttempt
 * refreshes it after a use.
 */
#include "game/UI/Element/RewardButtons/RewardAttemptsButton.h"

#include <string>

#include "engine/core/GameObject.h"

namespace Velto::Runeclash::UI {

void RewardAttemptsButton::Init(int maxAttempts) {
    engine::ui::CanvasGroup* group = GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr) {
        group = &gameObject().AddComponent<engine::ui::CanvasGroup>();
    }
    _canvasGroup = group;
    // The colours must be captured while the elements are untinted; taken from a greyed button,
    // _fadeColor would become the default.
    _iconsColorSetter = IconsColorSetter(_icons);
    _textsColorSetter = TextsColorSetter(_texts);
    _maxAttemptsCount = maxAttempts;
    _currentAttemptsCount = maxAttempts;
    ShowText();
    Hide();
}

void RewardAttemptsButton::ShowText() {
    const std::string text = std::to_string(_currentAttemptsCount) + "/" + std::to_string(_maxAttemptsCount);
    for (const auto& attempts : _attemptsTexts) {
        if (engine::ui::Text* t = attempts.Get()) {
            t->SetText(text);
        }
    }
}

void RewardAttemptsButton::Show() {
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
    ShowText();
    TryCanIntaractble();
}

void RewardAttemptsButton::Hide() {
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
    }
}

void RewardAttemptsButton::TryCanIntaractble() {
    const bool canPress = _currentAttemptsCount > 0;
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(canPress);
    }
    if (canPress) {
        ActivateVisualEffects();
        _textsColorSetter.SetDefaultColor();
        _iconsColorSetter.SetDefaultColor();
    } else {
        DeactivateVisualEffects();
        _textsColorSetter.SetTargetColor(_fadeColor);
        _iconsColorSetter.SetTargetColor(_fadeColor);
    }
}

// UpdateView touches only the engine button and the ready view; Show or Hide then settles the
// canvas group, which IsPressable also requires.
void RewardAttemptsButton::TryActivate(bool isShowed) {
    UpdateView();
    if (isShowed) {
        Show();
    } else {
        Hide();
    }
}

// With a maximum of 3, using the last attempt turns 1/3 into 0/3 and greys the button in the same
// call.
void RewardAttemptsButton::RemoveAttempt() {
    --_currentAttemptsCount;
    ShowText();
    TryCanIntaractble();
}

// Refills the count and text only; tint and touchability follow at the next Show.
void RewardAttemptsButton::RestartAttempts() {
    _currentAttemptsCount = _maxAttemptsCount;
    ShowText();
}

bool RewardAttemptsButton::IsShown() const {
    const engine::ui::CanvasGroup* group = _canvasGroup.Get();
    return group != nullptr && group->alpha() > 0.0f;
}

bool RewardAttemptsButton::IsPressable() const {
    const engine::ui::CanvasGroup* group = _canvasGroup.Get();
    const engine::ui::Button* button = _button.Get();
    return group != nullptr && group->interactable() && button != nullptr && button->IsInteractable();
}

bool RewardAttemptsButton::CanPay() const {
    // IsShown is tested separately because TryCanIntaractble sets the group interactable from the
    // count alone, whatever its alpha.
    return RewardButton::CanPay() && _currentAttemptsCount > 0 && IsShown() && IsPressable();
}

}  // namespace Velto::Runeclash::UI
