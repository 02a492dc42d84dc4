/*
 * Fixes the order of a purchase grant, with the counting done here and the grant itself left to
 * the derived class.
 */
#include "game/IAPShop/BuyControllerBase.h"

#include "engine/di/ArgumentNullException.h"
#include "game/IAPShop/ShopItemConfig.h"
#include "game/IAPShop/ShopItemManager.h"

namespace Velto::IAPShop {

BuyControllerBase::BuyControllerBase(ShopItemManager* shopItemManager, const ShopItemConfig* shopItemConfig)
    : _shopItemManager(shopItemManager), _shopItemConfig(shopItemConfig) {
    if (_shopItemManager == nullptr) {
        throw engine::di::ArgumentNullException("shopItemManager");
    }
    if (_shopItemConfig == nullptr) {
        throw engine::di::ArgumentNullException("shopItemConfig");
    }
}

// With markAsUse false the item is granted without being counted. If the counting throws,
// OnExecuted is not reached and nothing is granted.
void BuyControllerBase::Execute(bool markAsUse) {
    if (markAsUse) {
        _shopItemManager->OnPurchaseSuccessForProduct(_shopItemConfig->CurrentStoreProductId());
    }
    OnExecuted();
}

}  // namespace Velto::IAPShop
