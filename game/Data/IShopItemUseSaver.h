#pragma once

#include <vector>

#include "game/Saves/Data/ShopItemsUseSaveData.h"

namespace Velto::IAPShop {

// Where the shop keeps how often each limited product was granted (the "ShopItems" key).
class IShopItemUseSaver {
public:
    virtual ~IShopItemUseSaver() = default;

    // Writes the whole list.
    virtual void Save(const std::vector<ShopItemsUseSaveData>& items) = 0;
    // The saved list; empty when none was saved.
    virtual std::vector<ShopItemsUseSaveData> Load() = 0;
};

}  // namespace Velto::IAPShop
