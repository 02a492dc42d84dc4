#pragma once

#include "engine/di/Args.h"
#include "game/IAPShop/BuyControllerBase.h"
#include "game/IAPShop/BuyType.h"

namespace Velto::IAPShop {

class BuyControllerFactory;
class ChestConfig;

// Grants a chest: each entry in order through its own controller, counted as a use of that entry when the
// entry's MarkAsUsed is on (a chest entry grants its own content in turn).
class ChestBuyController final : public BuyControllerBase {
public:
    static constexpr BuyType BUY_TYPE = BuyType::Chest;
    using Config = ChestConfig;
    using Inject = engine::di::Args<ChestConfig*, BuyControllerFactory*, ShopItemManager*>;

    // Throws ArgumentNullException naming "shopItemConfig", "buyControllerFactory" or "shopItemManager".
    ChestBuyController(ChestConfig* shopItemConfig, BuyControllerFactory* buyControllerFactory,
                       ShopItemManager* shopItemManager);

protected:
    void OnExecuted() override;

private:
    ChestConfig* _config;
    BuyControllerFactory* _buyControllerFactory;
};

}  // namespace Velto::IAPShop
