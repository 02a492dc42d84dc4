#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Args.h"

namespace Velto::IAPShop {

class BuyControllerFactory;
class ISkillPackOpener;
class PurchasedItemsManager;
class ShopConfig;
class ShopItemConfig;

// Whether an item may still be offered, and the counting of a limited item's uses.
class ShopItemManager {
public:
    using Inject =
        engine::di::Args<ShopConfig*, PurchasedItemsManager*, BuyControllerFactory*, ISkillPackOpener*>;

    // Throws ArgumentNullException naming "shopConfig", "purchasedItemsManager", "buyControllerFactory" or
    // "skillPackOpener".
    ShopItemManager(ShopConfig* shopConfig, PurchasedItemsManager* purchasedItemsManager,
                    BuyControllerFactory* buyControllerFactory, ISkillPackOpener* skillPackOpener);

    // False for an id the catalogue lacks, for a limited item whose count has reached its UseCount, and for
    // a skill pack (or a chest holding one) while fewer than 2 skills could be opened, so that no purchase
    // pays for nothing. True otherwise (an item never bought, an unlimited one).
    bool CanShow(const std::string& productId) const;
    // Counts one use of a limited item, then raises UsedItemEvent; unlimited items are never recorded.
    // Throws std::out_of_range for an id the catalogue lacks.
    void OnPurchaseSuccessForProduct(const std::string& productId);

    // (product id) after a use was counted.
    engine::Event<const std::string&>& UsedItemEvent() { return _usedItemEvent; }

private:
    bool OpensNothing(const ShopItemConfig& item) const;

    ShopConfig* _shopConfig;
    PurchasedItemsManager* _purchasedItemsManager;
    BuyControllerFactory* _buyControllerFactory;
    ISkillPackOpener* _skillPackOpener;
    engine::Event<const std::string&> _usedItemEvent;
};

}  // namespace Velto::IAPShop
