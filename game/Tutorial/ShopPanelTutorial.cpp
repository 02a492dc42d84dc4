/*
 * Leads the player through taking the free pack in the shop. StartTutorial opens the shop tab,
 * locks the other controls, aims the runner at the pack and waits for it to be taken. OnPackTaken
 * then reports the end, and the locks go either at once or when the skill-pack reveal closes.
 * Release gives the controls back.
 */
#include "game/Tutorial/ShopPanelTutorial.h"

#include "game/CoreTutorial/TutorialManager.h"
#include "game/Tutorial/IShopTutorialScreen.h"
#include "game/UI/Element/SettingsButtonWidget.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/UIHandler.h"

namespace Velto {

ShopPanelTutorial::ShopPanelTutorial(CoreTutorial::TutorialManager* runner,
                                     Runeclash::UI::PanelSwitcher* switcher,
                                     Runeclash::UI::SettingsButtonWidget* settings,
                                     Runeclash::UI::UIHandler* shell, IShopTutorialScreen* shop)
    : _runner(runner), _switcher(switcher), _settings(settings), _shop(shop) {
    if (shell != nullptr) {
        _lobby = shell->GetStartPanel();
    }
    SetRunners({runner});
}

void ShopPanelTutorial::StartTutorial() {
    if (_shop == nullptr) {
        return;
    }
    SetRunning();
    if (auto* lobby = _lobby.Get()) {
        lobby->ChangeStartBattleButtonActiveState(false);
    }
    if (auto* settings = _settings.Get()) {
        settings->ChangeButtonActiveState(false);
    }
    if (auto* switcher = _switcher.Get()) {
        // The shop tab is opened before the switcher is locked.
        switcher->ClickButton(kShopTab);
        switcher->LockButtonsInTutorial(-1);
    }
    _shop->ShowFreePack();
    _shop->SetVerticalScrollEnabled(false);
    _shop->SetChestPackCellsInteractable(false);
    if (auto* runner = _runner.Get()) {
        // The runner's step 0 is aimed at the pack's own button before Show. Without a pack step,
        // or with a runner that has no steps, the runner is shown as it was set up.
        if (CoreTutorial::ClickStep* step = _shop->FreePackStep();
            step != nullptr && runner->StepCount() > 0) {
            runner->SetClickStep(0, step);
            runner->SetStartPosition(0, &step->transform());
            runner->SetTargetPosition(0, &step->transform());
        }
        runner->Show();
    }
    WaitFor<>(_shop->FreePackTaken(), [this] { OnPackTaken(); });
}

void ShopPanelTutorial::OnPackTaken() {
    // The end is reported as soon as the pack is taken, before the reveal closes, so the save
    // point does not depend on the player closing that window. The locks still hold until Finish.
    EndTutorial();
    if (_shop == nullptr || !_shop->FreePackHasSkillPack()) {
        // No reveal will close: the releases come now.
        Finish();
        return;
    }
    WaitFor<>(_shop->SkillPackWindowClosed(), [this] { Finish(); });
}

void ShopPanelTutorial::Release() {
    if (auto* settings = _settings.Get()) {
        settings->ChangeButtonActiveState(true);
    }
    if (auto* lobby = _lobby.Get()) {
        lobby->ChangeLockSwitchIslandButtons(true);
        lobby->ChangeStartBattleButtonActiveState(true);
    }
    // The shop is a plain pointer, unlike the Refs around it, so it must still be valid whenever
    // this runs.
    if (_shop != nullptr) {
        _shop->SetVerticalScrollEnabled(true);
        _shop->SetChestPackCellsInteractable(true);
    }
    if (auto* switcher = _switcher.Get()) {
        switcher->UnlockButtonsInTutorial(-1);
    }
}

}  // namespace Velto
