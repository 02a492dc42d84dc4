/*
 * Turns a press of the continue button into one authored step: hiding, an event on the game bus,
 * or a call on the UI handler. Awake connects the button to Continue and OnDestroy disconnects it,
 * while showing and hiding can pause and resume the round.
 */
#include "game/UI/Placeholders/PlaceholderPanel.h"

#include "engine/ui/Button.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/UIHandler.h"

namespace Velto::Runeclash::UI {

void PlaceholderPanel::Awake() {
    BasePanel::Awake();
    if (_continueButton.Get() != nullptr && !_listening) {
        _clickHandler = _continueButton->onClick().AddListener([this] { Continue(); });
        _listening = true;
    }
}

void PlaceholderPanel::OnDestroy() {
    // The listener captures `this`, so it must be removed before the panel goes if the button
    // still exists.
    if (_listening && _continueButton.Get() != nullptr) {
        _continueButton->onClick().RemoveListener(_clickHandler);
    }
    _listening = false;
}

void PlaceholderPanel::Continue() {
    // Counted before the switch, so a press with the step None counts too.
    ++_continues;
    switch (_continueStep) {
        case ContinueStep::None:
            return;
        case ContinueStep::Hide:
            Hide();
            return;
        case ContinueStep::RoundEndReward:
            Hide();
            if (GlobalGameEventBus* bus = EventBus()) {
                bus->DispatchEvent(GameEvent::RoundEndRewardReached);
            }
            return;
        case ContinueStep::RequestRestart:
            if (UIHandler* handler = _uiHandler.Get()) {
                if (PanelSwitcher* switcher = handler->GetPanelSwitcher()) {
                    switcher->LockButtonsInTutorial(-1);
                    switcher->UnlockButtonsInTutorial(-1);
                    switcher->Hide();
                }
            }
            // Outside the handler checks, so the restart is requested even when there is no
            // handler or tab switcher.
            if (GlobalGameEventBus* bus = EventBus()) {
                bus->DispatchEvent(GameEvent::RoundRequestRestart);
            }
            return;
        case ContinueStep::ShowLobby:
            if (UIHandler* handler = _uiHandler.Get()) {
                handler->ShowLobby();
            }
            return;
    }
}

engine::async::Task<> PlaceholderPanel::OnShow() {
    // OnHide reads the same flag, so it must not change while the panel is shown, or the pause
    // would get no matching resume.
    if (_pausesRound && EventBus() != nullptr) {
        EventBus()->DispatchEvent(GameEvent::RoundPauseSet, true);
    }
    return {};
}

engine::async::Task<> PlaceholderPanel::OnHide() {
    if (_pausesRound && EventBus() != nullptr) {
        EventBus()->DispatchEvent(GameEvent::RoundPauseSet, false);
    }
    return {};
}

}  // namespace Velto::Runeclash::UI
