/*
 * Decides whether an item may be offered, by joining three sources: the catalogue for the limit,
 * PurchasedItemsManager for the uses so far and the pack opener for the size of the skill pool.
 * After a purchase the count goes up first and the event follows, so that listeners can ask
 * CanShow again.
 */
#include "game/IAPShop/ShopItemManager.h"

#include "engine/di/ArgumentNullException.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/IAPShop/ISkillPackOpener.h"
#include "game/IAPShop/PurchasedItemsManager.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/IAPShop/SkillPackConfig.h"

namespace Velto::IAPShop {

ShopItemManager::ShopItemManager(ShopConfig* shopConfig, PurchasedItemsManager* purchasedItemsManager,
                                 BuyControllerFactory* buyControllerFactory,
                                 ISkillPackOpener* skillPackOpener)
    : _shopConfig(shopConfig),
      _purchasedItemsManager(purchasedItemsManager),
      _buyControllerFactory(buyControllerFactory),
      _skillPackOpener(skillPackOpener) {
    if (_shopConfig == nullptr) {
        throw engine::di::ArgumentNullException("shopConfig");
    }
    if (_purchasedItemsManager == nullptr) {
        throw engine::di::ArgumentNullException("purchasedItemsManager");
    }
    if (_buyControllerFactory == nullptr) {
        throw engine::di::ArgumentNullException("buyControllerFactory");
    }
    if (_skillPackOpener == nullptr) {
        throw engine::di::ArgumentNullException("skillPackOpener");
    }
}

namespace {

// The catalogue's load refuses chests that reach themselves, so this ends.
bool HoldsPack(const ShopItemConfig& item) {
    // A pack counts at any depth: a chest holding a chest that holds a pack answers true.
    if (dynamic_cast<const SkillPackConfig*>(&item) != nullptr) {
        return true;
    }
    if (const auto* chest = dynamic_cast<const ChestConfig*>(&item)) {
        for (const auto& entry : chest->Items()) {
            if (HoldsPack(*entry)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool ShopItemManager::OpensNothing(const ShopItemConfig& item) const {
    // The limit of 2 matches SkillPackOpener::OpenedCount, which gives 0 for a smaller pool;
    // change both together. A chest is held back whole, even when its other entries could be
    // granted.
    return HoldsPack(item) && _skillPackOpener->PoolSize() < 2;
}

bool ShopItemManager::CanShow(const std::string& productId) const {
    const auto item = _shopConfig->FindConfigById(productId);
    if (item == nullptr || OpensNothing(*item)) {
        return false;
    }
    const int count = _purchasedItemsManager->GetCountUse(productId);
    // A negative count passes before the limit is looked at. Otherwise, with a UseCount of 3,
    // counts 0 to 2 show the item and 3 hides it.
    if (count < 0 || item->UseCount() == ShopConfig::INFINITY_USE) {
        return true;
    }
    return count < item->UseCount();
}

void ShopItemManager::OnPurchaseSuccessForProduct(const std::string& productId) {
    // Looked up first, so an unknown id throws before anything is counted or announced.
    const auto& item = _shopConfig->GetConfigById(productId);
    if (item->UseCount() == ShopConfig::INFINITY_USE) {
        return;
    }
    _purchasedItemsManager->Add(productId);
    _usedItemEvent.Invoke(productId);
}

}  // namespace Velto::IAPShop
