#pragma once

#include <memory>

namespace Velto::IAPShop {

class ShopItemConfig;

// Shows what a granted purchase gave (the purchase-reward panel): told once per granted transaction, after
// the grant is saved. When to show it (never in a round) is the presenter's choice.
class IPurchaseRewardPresenter {
public:
    virtual ~IPurchaseRewardPresenter() = default;
    virtual void Present(const std::shared_ptr<ShopItemConfig>& item) = 0;
};

}  // namespace Velto::IAPShop
