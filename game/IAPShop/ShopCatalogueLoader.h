#pragma once

#include <memory>
#include <string>

#include "game/Configs/BalanceLoader.h"

namespace Velto::IAPShop {

class ShopConfig;

// Reads the shop's catalogue (assets/shop/catalogue.json) into a ShopConfig and checks it whole; the first
// fault stops the load with a BalanceLoadError naming the file, the field and the value:
// an empty or repeated product id; a shop item, chest entry or lobby offer missing from AllItems; a kind
// unlike its buy type; a chest reaching itself through another (a chest's direct entries of itself are
// removed, as the editing check does); a sale of 100 or more; a use count below -1; a count below 1; a shop
// item whose section the shop lacks; a chest with more entries than its content lines or than the reward
// panel's lines.
class ShopCatalogueLoader {
public:
    static constexpr const char* kFile = "shop/catalogue.json";

    static std::shared_ptr<ShopConfig> Parse(const std::string& text, const std::string& file = kFile);
    // Through the balance's file reader (paths relative to the assets folder).
    static std::shared_ptr<ShopConfig> Load(const Runeclash::Data::BalanceFileReader& reader);
};

}  // namespace Velto::IAPShop
