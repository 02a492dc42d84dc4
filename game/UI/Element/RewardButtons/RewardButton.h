#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/UI/Element/RewardButtons/RewardButtonView.h"

namespace Velto::Runeclash::UI {

// The base of every reward button: always ready; a press raises ButtonClicked and the screen that owns the
// button pays the bonus at once. The engine button's click is bound when the component wakes and unbound
// when it goes. A click that reaches a button that cannot pay now (hidden, not interactable, locked) raises
// nothing, however it was delivered.
class RewardButton : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<RewardButtonView> _readyView;

    engine::Event<> ButtonClicked;

    // Shows the ready view and makes the button interactable.
    void UpdateView();
    // Enable or disable the ready view (its effects start or stop).
    void ActivateVisualEffects();
    void DeactivateVisualEffects();
    void ChangeInteractableState(bool value);

    void Awake() override;
    void OnDestroy() override;

    // The reward button is active and enabled and its engine button takes presses; subclasses add their
    // locks.
    virtual bool CanPay() const;

protected:
    virtual void OnButtonClicked();

private:
    engine::EventHandlerId _clickHandler = 0;
};

}  // namespace Velto::Runeclash::UI
