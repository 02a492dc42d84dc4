#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"

namespace engine::ui {
class Button;
}
class Level;

namespace Velto::Runeclash::UI {

class ITimerRewardCurrency;

// The lobby between rounds, so far only its battle button: a press readies the level's round and starts its
// battle, at most once per visit (every show of the lobby allows one press).
class StartPanel final : public BasePanel {
public:
    // Authored.
    engine::Ref<engine::ui::Button> _battleButton;

    UIPanels PanelType() const override { return UIPanels::Start; }

    void Awake() override;
    void OnDestroy() override;
    // Once, from the shell: the level, and the free-gems cool-down (may be none).
    void Init(Level* level, ITimerRewardCurrency* timerRewardCurrency);

    // The battle button's step.
    void StartBattle();
    // Refreshes the lobby (each show): the battle button pressable and a press allowed again.
    void UpdateInfo();
    void ChangeStartBattleButtonActiveState(bool isActive);

    bool IsStartPressed() const { return _isStartPressed; }
    int BattlesStarted() const { return _battlesStarted; }

protected:
    engine::async::Task<> OnShow() override;

private:
    Level* _level = nullptr;
    ITimerRewardCurrency* _timer = nullptr;
    bool _isStartPressed = false;
    int _battlesStarted = 0;
    engine::EventHandlerId _clickHandler = 0;
    bool _listening = false;
};

}  // namespace Velto::Runeclash::UI
