#pragma once

namespace Velto::IAPShop {

// Grants one item.
class IBuyController {
public:
    virtual ~IBuyController() = default;
    // markAsUse: whether this grant counts as a use of the item.
    virtual void Execute(bool markAsUse) = 0;
};

}  // namespace Velto::IAPShop
