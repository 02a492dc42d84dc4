#pragma once

#include <cstdint>

namespace Velto::IAPShop {

// The shop section an item's cell sits in (stored as a number in the catalogue).
enum class ContainerType : std::int32_t {
    ChestPack = 0,
    SkillPack = 2,
    Gems = 3,
};

}  // namespace Velto::IAPShop
