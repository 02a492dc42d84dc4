#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/IAPShop/IPurchaseRewardPresenter.h"
#include "game/UI/BasePanel.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace Velto::IAPShop {
class ShopItemConfig;
}

namespace Velto::Runeclash::UI {

// The purchase-reward panel: lists what a granted purchase gave and, on Continue, hands over to the
// skill-pack reveal (ContinuePressed) and hides. Continue acts once per showing. Items given while the
// panel shows wait for its next showing and never change the list on screen; that showing follows the
// hide of the current one.
class InAppsRewardPanel final : public BasePanel, public Velto::IAPShop::IPurchaseRewardPresenter {
public:
    using Items = std::vector<std::shared_ptr<Velto::IAPShop::ShopItemConfig>>;

    // Authored.
    engine::Ref<engine::ui::Button> _continueButton;

    // Raised once per showing, when Continue is pressed (the reveal of the opened cards starts on it).
    engine::Event<> ContinuePressed;

    UIPanels PanelType() const override { return UIPanels::InAppsReward; }

    // Throws std::invalid_argument when the Continue button is missing.
    void Awake() override;
    void OnDestroy() override;

    // Replaces the items to show (a chest's content); while shown, they replace the next showing's.
    void Init(const Items& items);
    // Appends one item (a currency or a skill pack); while shown, to the next showing's.
    void Init(const std::shared_ptr<Velto::IAPShop::ShopItemConfig>& item);

    // Appends the granted item and shows the panel (or leaves it for the next showing).
    void Present(const std::shared_ptr<Velto::IAPShop::ShopItemConfig>& item) override;

    // The items of the showing on screen (or of the next one while hidden).
    const Items& ItemConfigs() const { return _itemConfigs; }
    const Items& Waiting() const { return _waiting; }
    bool ContinueAvailable() const { return _continueArmed; }

protected:
    engine::async::Task<> OnShow() override;
    engine::async::Task<> OnHide() override;

private:
    void OnContinue();

    Items _itemConfigs;
    Items _waiting;
    bool _waitingReplaces = false;
    bool _continueArmed = false;
    bool _awoken = false;
    engine::EventHandlerId _continueHandler = 0;
};

}  // namespace Velto::Runeclash::UI
