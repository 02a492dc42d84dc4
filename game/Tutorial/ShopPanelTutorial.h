#pragma once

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
}  // namespace Velto::Runeclash::UI

namespace Velto {

class IShopTutorialScreen;

// The shop with a free pack: opens the Shop tab with everything else locked and the free pack shown, waits
// for the pack to be taken (the save point) and for its skill-pack reveal to close, then releases. A bundle
// without a skill pack releases as soon as it is taken. Without the shop screen's hooks it never starts.
class ShopPanelTutorial final : public TutorialBase {
public:
    static constexpr int kShopTab = 4;

    ShopPanelTutorial(CoreTutorial::TutorialManager* runner, Runeclash::UI::PanelSwitcher* switcher,
                      Runeclash::UI::SettingsButtonWidget* settings, Runeclash::UI::UIHandler* shell,
                      IShopTutorialScreen* shop);

    bool CanStart() const override { return _shop != nullptr; }
    void StartTutorial() override;

protected:
    void Release() override;

private:
    void OnPackTaken();

    engine::Ref<CoreTutorial::TutorialManager> _runner;
    engine::Ref<Runeclash::UI::PanelSwitcher> _switcher;
    engine::Ref<Runeclash::UI::SettingsButtonWidget> _settings;
    engine::Ref<Runeclash::UI::StartPanel> _lobby;
    IShopTutorialScreen* _shop = nullptr;
};

}  // namespace Velto
