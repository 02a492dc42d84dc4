/*
 * Carries a pooled offer window through its repeated openings. Each injection binds it to a chest
 * and counts one opening; the base class attaches on a later frame or enable, and that attach
 * fills in the price and the content lines. An exit press and a grant both end in Close, which
 * hands the object back to the pool. The binding to the earlier chest stays until the next
 * Construct replaces it.
 */
#include "game/UI/Shop/PopupShopWindow.h"

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Text.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/Pool/PoolManager.h"

namespace Velto::IAPShop {

// The base goes first: its Construct drops the subscriptions of an earlier opening, so the next
// attach runs OnInitialized for the new chest.
void PopupShopWindow::InjectFrom(engine::di::Container& container) {
    PurchaseButton::InjectFrom(container);
    Construct(container.TryResolve<ChestConfig>());
}

void PopupShopWindow::Construct(ChestConfig* chestConfig) {
    if (chestConfig == nullptr) {
        throw engine::di::ArgumentNullException("chestConfig");
    }
    _config = chestConfig;
    BindProduct(chestConfig->CurrentStoreProductId());
    _shopItemPriceTextSetter.emplace(_priceText.Get(), _percentSale.Get(), _sale.Get());
    // Counted last, so a throw above leaves the number alone. An opener that noted 3 and later
    // reads 4 knows the instance was handed out again.
    ++_opening;
}

void PopupShopWindow::Awake() {
    for (const auto& held : _exitButtons) {
        if (engine::ui::Button* button = held.Get()) {
            _exitHandlers.push_back(button->onClick().AddListener([this] { Close(); }));
        }
    }
}

void PopupShopWindow::OnEnable() {
    PurchaseButton::OnEnable();
    if (engine::ui::FeedbackPlayer* effect = _feedbackPlayer.Get()) {
        effect->Play();
    }
}

void PopupShopWindow::OnDisable() {
    PurchaseButton::OnDisable();
    if (engine::ui::FeedbackPlayer* effect = _feedbackPlayer.Get()) {
        effect->Stop();
    }
}

void PopupShopWindow::OnDestroy() {
    PurchaseButton::OnDestroy();
    for (std::size_t i = 0; i < _exitHandlers.size() && i < _exitButtons.size(); ++i) {
        if (engine::ui::Button* button = _exitButtons[i].Get()) {
            button->onClick().RemoveListener(_exitHandlers[i]);
        }
    }
    _exitHandlers.clear();
}

void PopupShopWindow::Close() {
    // An inactive window is left alone, so a second Close does not put the same object into the
    // pool twice.
    if (gameObject().activeSelf()) {
        PoolManager::SetPool(gameObject());
    }
}

void PopupShopWindow::OnInitialized() {
    UpdatePrice();
    if (_config != nullptr) {
        InAppCellItem::FillContent(_viewCells, *_config);
    }
}

void PopupShopWindow::OnProductFetched(const engine::services::IStoreService::Product& /*product*/) {}

void PopupShopWindow::OnPurchaseSucceded(const std::string& productId) {
    // The hook runs before Close, while the window is still active and bound to its chest.
    OnSucceded(productId);
    Close();
}

void PopupShopWindow::UpdatePrice() {
    if (!_shopItemPriceTextSetter || _config == nullptr) {
        return;
    }
    // Price() is 0 for a product the store does not sell, so this test keeps that 0 from being
    // passed on as a real price.
    if (!HasProduct()) {
        _shopItemPriceTextSetter->ShowUnavailable();
        return;
    }
    _shopItemPriceTextSetter->UpdateInfo(Price(), CurrencyCode(), _config->PercentSale());
}

}  // namespace Velto::IAPShop
