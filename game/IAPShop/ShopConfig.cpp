/*
 * Keeps the catalogue's lists as handed over and finds items by walking _allItems, so an item that
 * sits only in the shop or lobby list is not found by id.
 */
#include "game/IAPShop/ShopConfig.h"

#include <stdexcept>
#include <utility>

namespace Velto::IAPShop {

ShopConfig::ShopConfig(std::vector<std::shared_ptr<ShopItemConfig>> shopItems,
                       std::vector<std::shared_ptr<ShopItemConfig>> allItems,
                       std::vector<std::shared_ptr<ShopItemConfig>> lobbyItems,
                       std::vector<ContainerType> sections, int rewardLines)
    : _shopItems(std::move(shopItems)),
      _allItems(std::move(allItems)),
      _lobbyItems(std::move(lobbyItems)),
      _sections(std::move(sections)),
      _rewardLines(rewardLines) {}

// The reference returned points into _allItems and is valid only while this config lives. With a
// repeated id the first entry wins, here and in FindConfigById.
const std::shared_ptr<ShopItemConfig>& ShopConfig::GetConfigById(const std::string& id) const {
    for (const auto& item : _allItems) {
        if (item->CurrentStoreProductId() == id) {
            return item;
        }
    }
    throw std::out_of_range("The shop catalogue has no item with the product id \"" + id + "\"");
}

std::shared_ptr<ShopItemConfig> ShopConfig::FindConfigById(const std::string& id) const {
    for (const auto& item : _allItems) {
        if (item->CurrentStoreProductId() == id) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace Velto::IAPShop
