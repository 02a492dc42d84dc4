#pragma once

#include <string>

#include "game/IAPShop/BuyType.h"
#include "game/IAPShop/ContainerType.h"

namespace Velto::IAPShop {

// One item of the catalogue; the base of every item kind (a plain one grants nothing of its own). The
// catalogue is read-only once loaded.
class ShopItemConfig {
public:
    virtual ~ShopItemConfig() = default;

    // The product id: the store's product, the key of the saved use count and the catalogue's lookup key.
    const std::string& CurrentStoreProductId() const { return _androidProductId; }
    const std::string& AppleProductId() const { return _appleProductId; }
    Velto::IAPShop::ContainerType ContainerType() const { return _containerType; }
    Velto::IAPShop::BuyType BuyType() const { return _buyType; }
    // Whether a grant of this item inside a chest counts as a use of it.
    bool MarkAsUsed() const { return _markAsUsed; }
    // A sale shown beside the price; 0 or less shows none.
    int PercentSale() const { return _percentSale; }
    // How many times the item can be bought; INFINITY_USE (-1) for no limit.
    int UseCount() const { return _useCount; }
    // Names of the templates of its cell and its offer pop-up, and of its icon picture.
    const std::string& Prefab() const { return _prefab; }
    const std::string& PopupWindowPrefab() const { return _popupWindowPrefab; }
    const std::string& Icon() const { return _icon; }

    void SetProductId(std::string id) { _androidProductId = std::move(id); }
    void SetAppleProductId(std::string id) { _appleProductId = std::move(id); }
    void SetContainerType(Velto::IAPShop::ContainerType type) { _containerType = type; }
    void SetBuyType(Velto::IAPShop::BuyType type) { _buyType = type; }
    void SetMarkAsUsed(bool markAsUsed) { _markAsUsed = markAsUsed; }
    void SetPercentSale(int percent) { _percentSale = percent; }
    void SetUseCount(int count) { _useCount = count; }
    void SetPrefab(std::string name) { _prefab = std::move(name); }
    void SetPopupWindowPrefab(std::string name) { _popupWindowPrefab = std::move(name); }
    void SetIcon(std::string name) { _icon = std::move(name); }

private:
    std::string _androidProductId;
    std::string _appleProductId;
    Velto::IAPShop::ContainerType _containerType = Velto::IAPShop::ContainerType::ChestPack;
    Velto::IAPShop::BuyType _buyType = Velto::IAPShop::BuyType::Currency;
    bool _markAsUsed = false;
    int _percentSale = 0;
    int _useCount = -1;
    std::string _prefab;
    std::string _popupWindowPrefab;
    std::string _icon;
};

}  // namespace Velto::IAPShop
