#include "game/UI/Shop/InAppsRewardPanel.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "game/IAPShop/ShopItemConfig.h"

namespace Velto::Runeclash::UI {

void InAppsRewardPanel::Awake() {
    BasePanel::Awake();
    if (_continueButton.Get() == nullptr) {
        throw std::invalid_argument("InAppsRewardPanel needs its Continue button");
    }
    _continueHandler = _continueButton->onClick().AddListener([this] { OnContinue(); });
    _continueButton->SetInteractable(false);
    _awoken = true;
}

void InAppsRewardPanel::OnDestroy() {
    if (!_awoken) {
        return;
    }
    if (engine::ui::Button* button = _continueButton.Get()) {
        button->onClick().RemoveListener(_continueHandler);
    }
}

void InAppsRewardPanel::Init(const Items& items) {
    if (IsShown()) {
        _waiting = items;
        _waitingReplaces = true;
        return;
    }
    _itemConfigs = items;
}

void InAppsRewardPanel::Init(const std::shared_ptr<Velto::IAPShop::ShopItemConfig>& item) {
    if (item == nullptr) {
        throw std::invalid_argument("InAppsRewardPanel.Init needs an item");
    }
    if (IsShown()) {
        _waiting.push_back(item);
        return;
    }
    _itemConfigs.push_back(item);
}

void InAppsRewardPanel::Present(const std::shared_ptr<Velto::IAPShop::ShopItemConfig>& item) {
    Init(item);
    if (!IsShown()) {
        Show();
    }
}

engine::async::Task<> InAppsRewardPanel::OnShow() {
    _continueArmed = true;
    if (engine::ui::Button* button = _continueButton.Get()) {
        button->SetInteractable(true);
    }
    co_return;
}

engine::async::Task<> InAppsRewardPanel::OnHide() {
    co_return;
}

void InAppsRewardPanel::OnContinue() {
    if (!_continueArmed || !IsShown()) {
        return;
    }
    _continueArmed = false;
    if (engine::ui::Button* button = _continueButton.Get()) {
        button->SetInteractable(false);
    }
    _itemConfigs.clear();
    Hide();
    ContinuePressed.Invoke();
    // What was given meanwhile is the next showing's.
    if (!_waiting.empty() || _waitingReplaces) {
        _itemConfigs = std::move(_waiting);
        _waiting.clear();
        _waitingReplaces = false;
        if (!_itemConfigs.empty()) {
            Show();
        }
    }
}

}  // namespace Velto::Runeclash::UI
