/*
 * Turns clicks of the engine button into ButtonClicked once CanPay agrees. Awake stores the
 * listener's id, and OnDestroy uses it to unsubscribe, with 0 meaning that nothing is bound.
 * CanPay is virtual, so a subclass's extra conditions guard the same click path.
 */
#include "game/UI/Element/RewardButtons/RewardButton.h"

#include "engine/core/GameObject.h"

namespace Velto::Runeclash::UI {

void RewardButton::Awake() {
    if (engine::ui::Button* button = _button.Get()) {
        _clickHandler = button->onClick().AddListener([this] { OnButtonClicked(); });
    }
}

// The listener captures this, so it has to be removed before the component is gone.
void RewardButton::OnDestroy() {
    if (engine::ui::Button* button = _button.Get(); button != nullptr && _clickHandler != 0) {
        button->onClick().RemoveListener(_clickHandler);
    }
    _clickHandler = 0;
}

bool RewardButton::CanPay() const {
    const engine::ui::Button* button = _button.Get();
    return isActiveAndEnabled() && button != nullptr && button->IsInteractable();
}

void RewardButton::OnButtonClicked() {
    if (!CanPay()) {
        return;
    }
    ButtonClicked.Invoke();
}

void RewardButton::UpdateView() {
    if (RewardButtonView* view = _readyView.Get()) {
        view->gameObject().SetActive(true);
    }
    ChangeInteractableState(true);
}

// Toggles the view component itself, whereas UpdateView activates the object it sits on.
void RewardButton::ActivateVisualEffects() {
    if (RewardButtonView* view = _readyView.Get()) {
        view->SetEnabled(true);
    }
}

void RewardButton::DeactivateVisualEffects() {
    if (RewardButtonView* view = _readyView.Get()) {
        view->SetEnabled(false);
    }
}

void RewardButton::ChangeInteractableState(bool value) {
    if (engine::ui::Button* button = _button.Get()) {
        button->SetInteractable(value);
    }
}

}  // namespace Velto::Runeclash::UI
