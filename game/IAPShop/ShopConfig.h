#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/IAPShop/ContainerType.h"
#include "game/IAPShop/ShopItemConfig.h"

namespace Velto::IAPShop {

// The catalogue: the shop screen's items in the order of their cells, every item that can be granted
// anywhere (looked up by product id), the lobby's offers in the order they are offered, the shop's
// sections in screen order, and how many lines the purchase-reward panel has. Read-only once loaded
// (ShopCatalogueLoader checks it whole).
class ShopConfig {
public:
    static constexpr int INFINITY_USE = -1;

    ShopConfig() = default;
    ShopConfig(std::vector<std::shared_ptr<ShopItemConfig>> shopItems,
               std::vector<std::shared_ptr<ShopItemConfig>> allItems,
               std::vector<std::shared_ptr<ShopItemConfig>> lobbyItems, std::vector<ContainerType> sections,
               int rewardLines);

    const std::vector<std::shared_ptr<ShopItemConfig>>& ShopItems() const { return _shopItems; }
    const std::vector<std::shared_ptr<ShopItemConfig>>& AllItems() const { return _allItems; }
    const std::vector<std::shared_ptr<ShopItemConfig>>& LobbyItems() const { return _lobbyItems; }
    const std::vector<ContainerType>& Sections() const { return _sections; }
    int RewardLines() const { return _rewardLines; }

    // The first item of AllItems with exactly that id. Throws std::out_of_range naming the id when none.
    const std::shared_ptr<ShopItemConfig>& GetConfigById(const std::string& id) const;
    // As GetConfigById, but nullptr when none.
    std::shared_ptr<ShopItemConfig> FindConfigById(const std::string& id) const;

private:
    std::vector<std::shared_ptr<ShopItemConfig>> _shopItems;
    std::vector<std::shared_ptr<ShopItemConfig>> _allItems;
    std::vector<std::shared_ptr<ShopItemConfig>> _lobbyItems;
    std::vector<ContainerType> _sections;
    int _rewardLines = 0;
};

}  // namespace Velto::IAPShop
