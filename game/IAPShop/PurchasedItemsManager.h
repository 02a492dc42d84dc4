#pragma once

#include <string>
#include <vector>

#include "engine/di/Args.h"
#include "game/Data/IShopItemUseSaver.h"
#include "game/Saves/Data/ShopItemsUseSaveData.h"

namespace Velto::IAPShop {

// How often each limited product has been granted, in the order of first purchase. Loaded once, when
// built; every counted use rewrites the saved list at once.
//
// The saved list is outside input and is read safely: a count below 0 reads 0, an id repeated keeps one
// entry with its largest count, and ids the catalogue no longer lists are kept as they are (written back
// with the rest), so nothing saved is lost.
class PurchasedItemsManager {
public:
    using Inject = engine::di::Args<IShopItemUseSaver*>;

    // Throws ArgumentNullException("shopItemUseSaver").
    explicit PurchasedItemsManager(IShopItemUseSaver* shopItemUseSaver);

    // One more use of the product (a first one appends it with count 1; a count stops at the largest int),
    // then the whole list is saved. When the save throws, the count stays as it was.
    void Add(const std::string& productId);
    bool HaveId(const std::string& id) const;
    // The product's count; -1 when it has none.
    int GetCountUse(const std::string& productId) const;

    const std::vector<ShopItemsUseSaveData>& Items() const { return _items; }

private:
    IShopItemUseSaver* _shopItemUseSaver;
    std::vector<ShopItemsUseSaveData> _items;
};

}  // namespace Velto::IAPShop
