#pragma once

#include <type_traits>

#include "game/IAPShop/IBuyController.h"

namespace Velto::IAPShop {

// Marks a class as a buy controller, for BuyControllerFactory's registry, which is fixed when the program is
// built. Marking a class that is not an IBuyController does not compile.
template <class T>
struct BuyControllerAttribute {
    static_assert(std::is_base_of_v<IBuyController, T>,
                  "Attribute can only be applied to classes that inherit from IBuyController.");
    using Type = T;
};

// Whether T may be marked (what the attribute's check asks).
template <class T>
inline constexpr bool IsBuyControllerClass = std::is_base_of_v<IBuyController, T>;

// The marked classes, in registry order.
template <class... Marked>
struct BuyControllerRegistry {};

}  // namespace Velto::IAPShop
