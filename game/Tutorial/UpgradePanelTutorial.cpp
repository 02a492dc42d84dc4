/*
 * Leads the player through one die level-up and on to a new round, as a chain of single waits in
 * which each handler sets up the next. The order is die page shown, DiceIdleUpgraded, second
 * weapon button, battle tab, RoundStarted. Controls are locked and freed along the way, and
 * Release frees them all at the end or when the tutorial is stopped early. The save point lies in
 * the middle, right after the level-up.
 */
#include "game/Tutorial/UpgradePanelTutorial.h"

#include "game/Configs/Cube/DiceConfig.h"
#include "game/CoreTutorial/TutorialManager.h"
#include "game/UI/Element/SettingsButtonWidget.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/UIHandler.h"
#include "game/UI/Upgrade/CubeStatsPanel.h"
#include "game/UI/Upgrade/UpgradePanel.h"
#include "game/UI/Upgrade/WeaponButton.h"

namespace Velto {

UpgradePanelTutorial::UpgradePanelTutorial(CoreTutorial::TutorialManager* runner,
                                           Runeclash::UI::PanelSwitcher* switcher,
                                           Runeclash::UI::UIHandler* shell,
                                           Runeclash::UI::SettingsButtonWidget* settings,
                                           GlobalGameEventBus* bus,
                                           std::array<Runeclash::UI::WeaponButton*, 2> weaponButtons)
    : _runner(runner), _switcher(switcher), _settings(settings), _bus(bus) {
    // Without a shell the panel refs stay empty; CanStart then returns false.
    if (shell != nullptr) {
        _upgrade = shell->GetPanel<Runeclash::UI::UpgradePanel>();
        _lobby = shell->GetStartPanel();
    }
    for (std::size_t i = 0; i < weaponButtons.size(); ++i) {
        _weaponButtons[i] = weaponButtons[i];
    }
    SetRunners({runner});
}

bool UpgradePanelTutorial::CanStart() const {
    Runeclash::UI::UpgradePanel* upgrade = _upgrade.Get();
    Runeclash::UI::CubeStatsPanel* page = upgrade != nullptr ? upgrade->_cubeStatsPanel.Get() : nullptr;
    // The level-up must be possible at the start, because the second wait ends only with
    // DiceIdleUpgraded.
    return page != nullptr && _switcher.Get() != nullptr && page->CanLevelUp(kFirstDieId);
}

void UpgradePanelTutorial::StartTutorial() {
    SetRunning();
    Runeclash::UI::UpgradePanel* upgrade = _upgrade.Get();
    if (auto* switcher = _switcher.Get()) {
        // The tab is opened before the buttons are locked, so the click isn't made on a locked
        // button.
        switcher->ClickButton(kUpgradeTab);
        switcher->LockButtonsInTutorial(-1);
    }
    if (auto* lobby = _lobby.Get()) {
        lobby->ChangeStartBattleButtonActiveState(false);
    }
    if (upgrade != nullptr) {
        // The flags differ in sense: true holds the scroll, while false holds the cube view and
        // the arrows. Release passes the opposite value to each.
        upgrade->ChangeScrollMainPanelLockState(true);
        upgrade->ChangeWeaponButtonActivateState(0, false);
        upgrade->ChangeLockStateCubeView(false, 0);
        upgrade->ChangeLockStateSwitchArrows(false);
    }
    if (auto* settings = _settings.Get()) {
        settings->ChangeButtonActiveState(false);
    }
    if (auto* runner = _runner.Get()) {
        runner->Show();
    }
    if (upgrade != nullptr) {
        WaitFor<>(*upgrade, upgrade->CubeStatsPanelShowed, [this] { OnDiePageShown(); });
    }
}

void UpgradePanelTutorial::OnDiePageShown() {
    if (auto* upgrade = _upgrade.Get()) {
        upgrade->ChangeWeaponButtonActivateState(0, false);
    }
    // With a null bus no wait is set and the chain stops here; the locks then stay until
    // ReleaseAll.
    WaitForBus(_bus, GameEvent::DiceIdleUpgraded, [this] { OnLevelledUp(); });
}

void UpgradePanelTutorial::OnLevelledUp() {
    if (auto* upgrade = _upgrade.Get()) {
        upgrade->ChangeWeaponButtonActivateState(0, false);
        upgrade->ChangeWeaponButtonActivateState(1, true);
    }
    // The next wait is set before EndTutorial raises its event. A listener that calls ReleaseAll
    // then removes this wait too, instead of having one set after the release.
    if (Runeclash::UI::WeaponButton* weapon = _weaponButtons[1].Get()) {
        WaitFor<Runeclash::UI::WeaponButton*>(*weapon, weapon->WeaponButtonClicked,
                                              [this](Runeclash::UI::WeaponButton*) { OnWeaponClicked(); });
    }
    EndTutorial();
}

void UpgradePanelTutorial::OnWeaponClicked() {
    if (auto* upgrade = _upgrade.Get()) {
        upgrade->ChangeWeaponButtonActivateState(0, true);
        upgrade->ChangeLockStateCubeView(true, -1);
        upgrade->ChangeLockStateSwitchArrows(true);
    }
    if (auto* switcher = _switcher.Get()) {
        // Only the battle tab is freed, and the wait ignores presses of other tabs.
        switcher->UnlockButton(kBattleTab);
    }
    WaitForBattleTab();
}

void UpgradePanelTutorial::WaitForBattleTab() {
    if (auto* switcher = _switcher.Get()) {
        WaitForTab(*switcher, kBattleTab, [this] { OnBattleTab(); });
    }
}

void UpgradePanelTutorial::OnBattleTab() {
    if (auto* lobby = _lobby.Get()) {
        lobby->ChangeStartBattleButtonActiveState(true);
        // False holds the island buttons, as Release frees them with true, so the start button is
        // usable while they are not.
        lobby->ChangeLockSwitchIslandButtons(false);
    }
    if (auto* switcher = _switcher.Get()) {
        // Locks the tabs again, including the battle tab freed in OnWeaponClicked, until the round
        // starts and Finish calls Release.
        switcher->LockButtonsInTutorial(-1);
    }
    WaitForBus(_bus, GameEvent::RoundStarted, [this] { Finish(); });
}

// Can run from any step through ReleaseAll, so it sets every control to its free state without
// asking which step was reached. A lock added to a step needs its release here as well.
void UpgradePanelTutorial::Release() {
    if (auto* upgrade = _upgrade.Get()) {
        upgrade->ChangeScrollMainPanelLockState(false);
        upgrade->ChangeWeaponButtonActivateState(0, true);
        upgrade->ChangeWeaponButtonActivateState(1, true);
        upgrade->ChangeLockStateCubeView(true, -1);
        upgrade->ChangeLockStateSwitchArrows(true);
    }
    if (auto* settings = _settings.Get()) {
        settings->ChangeButtonActiveState(true);
    }
    if (auto* lobby = _lobby.Get()) {
        lobby->ChangeLockSwitchIslandButtons(true);
        lobby->ChangeStartBattleButtonActiveState(true);
    }
    if (auto* switcher = _switcher.Get()) {
        switcher->UnlockButtonsInTutorial(-1);
    }
}

}  // namespace Velto
