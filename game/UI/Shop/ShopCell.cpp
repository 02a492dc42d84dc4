/*
 * Shows one item in a shop section and withdraws it when the item can no longer be shown.
 * Injection sets up the purchase base first and then the item, its manager and its section; the
 * base's attach calls OnInitialized, which shows the price and subscribes to used items. A grant
 * and a used-item notice both lead to DisableIfUsed. The used-item subscription is the cell's own,
 * so it is released here alongside the base's.
 */
#include "game/UI/Shop/ShopCell.h"

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/IAPShop/ShopItemConfig.h"
#include "game/IAPShop/ShopItemManager.h"
#include "game/UI/Shop/ShopItemContainer.h"

namespace Velto::IAPShop {

void ShopCell::InjectFrom(engine::di::Container& container) {
    PurchaseButton::InjectFrom(container);
    Construct(container.TryResolve<ShopItemConfig>(), container.TryResolve<ShopItemManager>(),
              container.TryResolve<ShopItemContainer>());
}

void ShopCell::Construct(ShopItemConfig* config, ShopItemManager* shopItemManager,
                         ShopItemContainer* container) {
    if (config == nullptr) {
        throw engine::di::ArgumentNullException("config");
    }
    if (shopItemManager == nullptr) {
        throw engine::di::ArgumentNullException("shopItemManager");
    }
    // Done while _shopItemManager is still the one subscribed to; after the pointer changes, the
    // old handler could no longer be removed from it.
    StopHearingUsedItems();
    _config = config;
    BindProduct(config->CurrentStoreProductId());
    if (engine::ui::Image* icon = _icon.Get()) {
        icon->SetSprite(config->Icon());
    }
    _shopItemManager = shopItemManager;
    _shopItemContainer = container;
    _shopItemPriceTextSetter.emplace(_priceText.Get(), _percentSale.Get(), _sale.Get());
}

void ShopCell::OnInitialized() {
    UpdatePrice();
    // Drops an earlier subscription first, so attaching again does not make the cell hear each
    // notice twice. The manager is used unchecked, so both Construct steps must have run before
    // the cell attaches.
    StopHearingUsedItems();
    _usedHandler =
        _shopItemManager->UsedItemEvent().Add([this](const std::string& id) { DisableIfUsed(id); });
}

void ShopCell::OnProductFetched(const engine::services::IStoreService::Product& /*product*/) {
    UpdatePrice();
}

void ShopCell::OnPurchaseSucceded(const std::string& productId) {
    DisableIfUsed(productId);
}

void ShopCell::UpdatePrice() {
    if (!_shopItemPriceTextSetter) {
        return;
    }
    // A missing product has a price of 0, so it takes the unavailable display instead of going on
    // to UpdateInfo.
    if (!HasProduct()) {
        _shopItemPriceTextSetter->ShowUnavailable();
        return;
    }
    _shopItemPriceTextSetter->UpdateInfo(Price(), CurrencyCode(), _config->PercentSale());
}

void ShopCell::DisableIfUsed(const std::string& productId) {
    // A purchase alone does not remove the cell: while CanShow still answers true for the item,
    // the cell stays on offer.
    if (productId != Id() || _shopItemManager->CanShow(productId)) {
        return;
    }
    gameObject().SetActive(false);
    if (ShopItemContainer* section = _shopItemContainer.Get()) {
        section->Remove(*this);
    }
}

void ShopCell::OnDisable() {
    PurchaseButton::OnDisable();
    StopHearingUsedItems();
}

void ShopCell::OnDestroy() {
    PurchaseButton::OnDestroy();
    StopHearingUsedItems();
}

void ShopCell::StopHearingUsedItems() {
    // An id of 0 means not subscribed, which makes repeated calls harmless and is also what
    // HearsUsedItems reads.
    if (_usedHandler != 0 && _shopItemManager != nullptr) {
        _shopItemManager->UsedItemEvent().Remove(_usedHandler);
    }
    _usedHandler = 0;
}

}  // namespace Velto::IAPShop
