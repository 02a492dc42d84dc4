/*
 * Grants a currency pack by adding the config's count of its resource type through the resource
 * controller.
 */
#include "game/IAPShop/CurrencyBuyController.h"

#include "engine/di/ArgumentNullException.h"
#include "game/IAPShop/CurrencyConfig.h"
#include "game/Skills/Currency/IResourceController.h"

namespace Velto::IAPShop {

namespace {

Velto_Runeclash::Skills::IResourceController* Checked(
    Velto_Runeclash::Skills::IResourceController* controller) {
    if (controller == nullptr) {
        throw engine::di::ArgumentNullException("resourceController");
    }
    return controller;
}

}  // namespace

// The comma operator runs Checked first and throws its result away, passing shopItemManager on to
// the base; a null resourceController is therefore reported before the base constructor starts.
CurrencyBuyController::CurrencyBuyController(Velto_Runeclash::Skills::IResourceController* resourceController,
                                             CurrencyConfig* shopItemConfig, ShopItemManager* shopItemManager)
    : BuyControllerBase((Checked(resourceController), shopItemManager), shopItemConfig),
      _resourceController(resourceController),
      _config(shopItemConfig) {}

void CurrencyBuyController::OnExecuted() {
    _resourceController->Add(_config->TypeResource(), _config->Count());
}

}  // namespace Velto::IAPShop
