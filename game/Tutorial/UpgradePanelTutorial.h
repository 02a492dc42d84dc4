#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "game/Tutorial/TutorialBase.h"

namespace CoreTutorial {
class TutorialManager;
}
namespace Velto::Runeclash::UI {
class PanelSwitcher;
class SettingsButtonWidget;
class StartPanel;
class UIHandler;
class UpgradePanel;
class WeaponButton;
}  // namespace Velto::Runeclash::UI

namespace Velto {

// The idle dice-upgrade screen: opens the Upgrade tab with everything but the first die locked, waits for
// its page, a level-up (the save point), the second unit's button, the Battle tab and the round's start,
// then releases every lock. Starts only when the first die can level up.
class UpgradePanelTutorial final : public TutorialBase {
public:
    static constexpr int kUpgradeTab = 3;
    static constexpr int kBattleTab = 2;
    static constexpr int kFirstDieId = 1;

    UpgradePanelTutorial(CoreTutorial::TutorialManager* runner, Runeclash::UI::PanelSwitcher* switcher,
                         Runeclash::UI::UIHandler* shell, Runeclash::UI::SettingsButtonWidget* settings,
                         GlobalGameEventBus* bus, std::array<Runeclash::UI::WeaponButton*, 2> weaponButtons);

    bool CanStart() const override;
    void StartTutorial() override;

protected:
    void Release() override;

private:
    void OnDiePageShown();
    void OnLevelledUp();
    void OnWeaponClicked();
    void WaitForBattleTab();
    void OnBattleTab();

    engine::Ref<CoreTutorial::TutorialManager> _runner;
    engine::Ref<Runeclash::UI::PanelSwitcher> _switcher;
    engine::Ref<Runeclash::UI::SettingsButtonWidget> _settings;
    engine::Ref<Runeclash::UI::UpgradePanel> _upgrade;
    engine::Ref<Runeclash::UI::StartPanel> _lobby;
    GlobalGameEventBus* _bus = nullptr;
    std::array<engine::Ref<Runeclash::UI::WeaponButton>, 2> _weaponButtons;
};

}  // namespace Velto
