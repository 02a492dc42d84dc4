/*
 * Starts the level's battle from a button press and lets only one press through per show.
 * StartBattle sets the pressed flag and OnShow clears it through UpdateInfo; Init must supply a
 * level before a press has any effect.
 */
#include "game/UI/Placeholders/StartPanel.h"

#include "engine/ui/Button.h"
#include "game/Level/Level.h"

namespace Velto::Runeclash::UI {

void StartPanel::Awake() {
    BasePanel::Awake();
    if (_battleButton.Get() != nullptr && !_listening) {
        _clickHandler = _battleButton->onClick().AddListener([this] { StartBattle(); });
        _listening = true;
    }
}

void StartPanel::OnDestroy() {
    if (_listening && _battleButton.Get() != nullptr) {
        _battleButton->onClick().RemoveListener(_clickHandler);
    }
    _listening = false;
}

void StartPanel::Init(Level* level, ITimerRewardCurrency* timerRewardCurrency) {
    _level = level;
    _timer = timerRewardCurrency;
}

void StartPanel::StartBattle() {
    // A press without a level returns before the flag is set, so it does not use up the visit's
    // one press.
    if (_isStartPressed || _level == nullptr) {
        return;
    }
    // Set before the level calls, so a press arriving during them is ignored.
    _isStartPressed = true;
    ++_battlesStarted;
    _level->Restart();
    _level->StartBattle();
}

void StartPanel::UpdateInfo() {
    ChangeStartBattleButtonActiveState(true);
    _isStartPressed = false;
}

void StartPanel::ChangeStartBattleButtonActiveState(bool isActive) {
    if (_battleButton.Get() != nullptr) {
        _battleButton->SetInteractable(isActive);
    }
}

engine::async::Task<> StartPanel::OnShow() {
    UpdateInfo();
    return {};
}

}  // namespace Velto::Runeclash::UI
