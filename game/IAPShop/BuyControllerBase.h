#pragma once

#include "game/IAPShop/IBuyController.h"

namespace Velto::IAPShop {

class ShopItemConfig;
class ShopItemManager;

// A grant: the use is counted first (when asked), then the item's own kind grants it (OnExecuted).
class BuyControllerBase : public IBuyController {
public:
    void Execute(bool markAsUse) override;

protected:
    // Throws ArgumentNullException naming "shopItemManager" or "shopItemConfig".
    BuyControllerBase(ShopItemManager* shopItemManager, const ShopItemConfig* shopItemConfig);
    virtual void OnExecuted() = 0;

    ShopItemManager* _shopItemManager;
    const ShopItemConfig* _shopItemConfig;
};

}  // namespace Velto::IAPShop
