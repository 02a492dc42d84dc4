/*
 * Links a button to one product in the shop: a press checks that the product would be offered,
 * leaves a scroll request with the shop panel and then clicks the shop tab. The shell is the
 * source of both the panel and the tab bar, looked up at each press. Awake and OnDestroy pair the
 * click listener.
 */
#include "game/UI/Shop/ShopProxyButton.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "game/IAPShop/ShopItemManager.h"
#include "game/UI/Shop/ShopPanel.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/Switcher/SwitcherButtonType.h"
#include "game/UI/UIHandler.h"

namespace Velto::IAPShop {

void ShopProxyButton::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<Velto::Runeclash::UI::UIHandler>(),
              container.TryResolve<ShopItemManager>());
}

void ShopProxyButton::Construct(Velto::Runeclash::UI::UIHandler* uiHandler,
                                ShopItemManager* shopItemManager) {
    _uiHandler = uiHandler;
    _shopItemManager = shopItemManager;
}

void ShopProxyButton::Awake() {
    if (engine::ui::Button* button = _btn.Get()) {
        // The listener captures this, so OnDestroy has to remove it by the stored id; otherwise a
        // later click could call into a destroyed component.
        _clickHandler = button->onClick().AddListener([this] { Press(); });
    }
}

void ShopProxyButton::OnDestroy() {
    if (engine::ui::Button* button = _btn.Get()) {
        button->onClick().RemoveListener(_clickHandler);
    }
}

void ShopProxyButton::Press() {
    Velto::Runeclash::UI::UIHandler* handler = _uiHandler.Get();
    if (handler == nullptr) {
        return;
    }
    // The cast gives null both for an empty reference and for a panel of another type, and the
    // test below covers the two cases.
    auto* shop = dynamic_cast<ShopPanel*>(handler->_shopPanel.Get());
    Velto::Runeclash::UI::PanelSwitcher* switcher = handler->GetPanelSwitcher();
    // Everything is checked before the panel is touched, so a failed press leaves no scroll
    // request behind and does not switch tabs.
    if (shop == nullptr || switcher == nullptr || !shop->WouldOffer(_productId)) {
        return;
    }
    // The showing the tab starts rebuilds the cells: the scroll waits for that build.
    shop->ScrollWhenBuilt(_productId);
    switcher->ClickButton(static_cast<int>(Velto::Runeclash::UI::SwitcherButtonType::Shop));
}

void ShopProxyButton::SetInteractable(bool interactable) {
    if (engine::ui::Button* button = _btn.Get()) {
        button->SetInteractable(interactable);
    }
}

}  // namespace Velto::IAPShop
