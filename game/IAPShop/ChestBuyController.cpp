/*
 * Hands each entry of a chest to the controller that the factory gives for it, one after another,
 * so granting a chest is nothing more than granting its entries.
 */
#include "game/IAPShop/ChestBuyController.h"

#include "engine/di/ArgumentNullException.h"
#include "game/IAPShop/BuyControllerFactory.h"
#include "game/IAPShop/ChestConfig.h"

namespace Velto::IAPShop {

namespace {

// Runs inside the base initialiser, so both pointers are tested before BuyControllerBase receives
// the config.
ChestConfig* Checked(ChestConfig* config, BuyControllerFactory* factory) {
    if (config == nullptr) {
        throw engine::di::ArgumentNullException("shopItemConfig");
    }
    if (factory == nullptr) {
        throw engine::di::ArgumentNullException("buyControllerFactory");
    }
    return config;
}

}  // namespace

ChestBuyController::ChestBuyController(ChestConfig* shopItemConfig,
                                       BuyControllerFactory* buyControllerFactory,
                                       ShopItemManager* shopItemManager)
    : BuyControllerBase(shopItemManager, Checked(shopItemConfig, buyControllerFactory)),
      _config(shopItemConfig),
      _buyControllerFactory(buyControllerFactory) {}

void ChestBuyController::OnExecuted() {
    for (const auto& item : _config->Items()) {
        // The flag is the entry's own, not the chest's; an entry that throws ends the loop,
        // leaving later entries ungranted.
        _buyControllerFactory->Create(item)->Execute(item->MarkAsUsed());
    }
}

}  // namespace Velto::IAPShop
