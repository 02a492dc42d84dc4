#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Velto::IAPShop {

// How many counted grants a shop product has had; the "ShopItems" key holds an array of these.
struct ShopItemsUseSaveData {
    std::string Id;  // the product id
    int UseCount = 0;

    friend bool operator==(const ShopItemsUseSaveData&, const ShopItemsUseSaveData&) = default;
};

void to_json(nlohmann::json& json, const ShopItemsUseSaveData& data);
void from_json(const nlohmann::json& json, ShopItemsUseSaveData& data);

}  // namespace Velto::IAPShop
