#pragma once

#include "game/UI/BasePanel.h"

namespace Velto::Runeclash::UI {

// The idle dice-upgrade screen, so far a titled stand-in; the Upgrade tab opens its main list.
class UpgradePanel final : public BasePanel {
public:
    UIPanels PanelType() const override { return UIPanels::Upgrade; }

    void Init() {}
    // Shows the screen on its main upgrade list (again, when already shown).
    void ShowMainUpgrades() {
        ++_mainUpgradesShown;
        Show();
    }
    int MainUpgradesShown() const { return _mainUpgradesShown; }

private:
    int _mainUpgradesShown = 0;
};

}  // namespace Velto::Runeclash::UI
