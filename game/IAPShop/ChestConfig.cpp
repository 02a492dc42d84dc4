/*
 * Removes a chest's direct references to itself, comparing object addresses rather than product
 * ids.
 */
#include "game/IAPShop/ChestConfig.h"

#include <algorithm>

namespace Velto::IAPShop {

void ChestConfig::Validate() {
    std::erase_if(_items, [this](const std::shared_ptr<ShopItemConfig>& item) { return item.get() == this; });
}

}  // namespace Velto::IAPShop
