#pragma once

#include <memory>
#include <vector>

#include "game/IAPShop/ShopItemConfig.h"

namespace Velto::IAPShop {

// A bundle of other items, granted in order.
class ChestConfig : public ShopItemConfig {
public:
    const std::vector<std::shared_ptr<ShopItemConfig>>& Items() const { return _items; }
    void SetItems(std::vector<std::shared_ptr<ShopItemConfig>> items) { _items = std::move(items); }

    // The editing check: every entry that is this chest itself is removed; the others keep their order.
    void Validate();

private:
    std::vector<std::shared_ptr<ShopItemConfig>> _items;
};

}  // namespace Velto::IAPShop
