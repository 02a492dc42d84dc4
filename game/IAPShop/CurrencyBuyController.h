#pragma once

#include "engine/di/Args.h"
#include "game/IAPShop/BuyControllerBase.h"
#include "game/IAPShop/BuyType.h"

namespace Velto::Velto_Runeclash::Skills {
class IResourceController;
}

namespace Velto::IAPShop {

class CurrencyConfig;

// Grants a currency pack: its count of its currency, saved at once by the resource controller.
class CurrencyBuyController final : public BuyControllerBase {
public:
    static constexpr BuyType BUY_TYPE = BuyType::Currency;
    using Config = CurrencyConfig;
    using Inject =
        engine::di::Args<Velto_Runeclash::Skills::IResourceController*, CurrencyConfig*, ShopItemManager*>;

    // Throws ArgumentNullException naming "resourceController", "shopItemConfig" or "shopItemManager".
    CurrencyBuyController(Velto_Runeclash::Skills::IResourceController* resourceController,
                          CurrencyConfig* shopItemConfig, ShopItemManager* shopItemManager);

protected:
    void OnExecuted() override;

private:
    Velto_Runeclash::Skills::IResourceController* _resourceController;
    CurrencyConfig* _config;
};

}  // namespace Velto::IAPShop
