/*
 * Registers the shop's types with the scope's builder and creates none of them itself. Their
 * constructors also ask for services not registered here, such as ShopConfig, the save store and
 * the store service, so the finished scope must be able to supply those too.
 */
#include "game/IAPShop/ShopInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/save/SaveStore.h"
#include "engine/services/IStoreService.h"
#include "game/Data/IShopItemUseSaver.h"
#include "game/IAPShop/BuyControllerFactory.h"
#include "game/IAPShop/PurchaseProcessor.h"
#include "game/IAPShop/PurchasedItemsManager.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/IAPShop/ShopInitializer.h"
#include "game/IAPShop/ShopItemManager.h"
#include "game/IAPShop/ShopReceipts.h"
#include "game/IAPShop/SkillPackOpener.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillRandomizer.h"
#include "game/UI/Shop/PopupWindowController.h"
#include "game/UI/Shop/ShopItemFactory.h"

namespace Velto::IAPShop {

void InstallShop(engine::di::ContainerBuilder& builder) {
    builder.Register<ShopInitializer>();
    builder.Register<ShopItemManager>();
    builder.Register<BuyControllerFactory>();
    builder.Register<PurchasedItemsManager>();
    builder.Register<PurchaseProcessor>();
    builder.Register<ShopReceipts>();
    // Registered under two types: ShopItemManager asks for the interface, while PackOpened and
    // LifeToken are declared on the class, for screens that follow the reveal.
    builder.RegisterAs<SkillPackOpener, SkillPackOpener, ISkillPackOpener>();
    builder.Register<ShopItemFactory>();
    builder.Register<PopupWindowController>();
}

}  // namespace Velto::IAPShop
