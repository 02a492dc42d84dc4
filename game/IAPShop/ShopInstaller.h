#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace Velto::IAPShop {

// The shop's services in the game scene's scope (the catalogue itself is registered beside them):
// ShopInitializer, ShopItemManager, BuyControllerFactory, PurchasedItemsManager, PurchaseProcessor,
// ShopReceipts and the skill-pack opener (as ISkillPackOpener and itself).
void InstallShop(engine::di::ContainerBuilder& builder);

}  // namespace Velto::IAPShop
