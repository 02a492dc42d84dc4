#pragma once

#include <cstdint>
#include <string>

namespace Velto::IAPShop {

// Which buy controller grants an item (stored as a number in the catalogue).
enum class BuyType : std::int32_t {
    Currency = 0,
    Chest = 1,
    SkillPack = 2,
};

// "Currency", "Chest", "SkillPack"; the number for a value without a name.
inline std::string BuyTypeName(BuyType type) {
    switch (type) {
        case BuyType::Currency:
            return "Currency";
        case BuyType::Chest:
            return "Chest";
        case BuyType::SkillPack:
            return "SkillPack";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Velto::IAPShop
