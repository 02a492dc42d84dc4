/*
 * Turns a shop item into the controller that can grant it. Create passes the item to Find, which
 * compares its buy type with the registered classes at run time, and Build then resolves the
 * matching class in a child container made for that one item. A new controller class has to be
 * added to the Registry list, and needs a BUY_TYPE and a Config type for this code to compile.
 */
#include "game/IAPShop/BuyControllerFactory.h"

#include <stdexcept>
#include <string>

#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/IAPShop/BuyControllerAttribute.h"
#include "game/IAPShop/ChestBuyController.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/IAPShop/CurrencyBuyController.h"
#include "game/IAPShop/CurrencyConfig.h"
#include "game/IAPShop/ISkillPackOpener.h"
#include "game/IAPShop/ShopItemConfig.h"
#include "game/IAPShop/ShopItemManager.h"
#include "game/IAPShop/SkillBuyController.h"
#include "game/IAPShop/SkillPackConfig.h"
#include "game/Skills/Currency/IResourceController.h"

namespace Velto::IAPShop {

namespace {

using Registry = BuyControllerRegistry<BuyControllerAttribute<CurrencyBuyController>,
                                       BuyControllerAttribute<ChestBuyController>,
                                       BuyControllerAttribute<SkillBuyController>>;

// The buy type picks the controller, but the item's class is a separate fact, so the cast checks
// that the two agree. An item with the chest buy type that is not a ChestBuyController::Config
// ends in the exception, before any scope is made.
template <class Controller>
std::shared_ptr<IBuyController> Build(engine::di::Container& container,
                                      const std::shared_ptr<ShopItemConfig>& item) {
    using Config = typename Controller::Config;
    auto kind = std::dynamic_pointer_cast<Config>(item);
    if (kind == nullptr) {
        throw std::invalid_argument("no controller found with the given BuyType " +
                                    BuyTypeName(item->BuyType()) + " for the item \"" +
                                    item->CurrentStoreProductId() +
                                    "\", which is not of the kind that buy type grants");
    }
    std::shared_ptr<engine::di::Container> scope =
        container.CreateChild([&](engine::di::ContainerBuilder& builder) {
            // The item is registered under both types, so the controller's constructor can ask for
            // either and get this same item.
            builder.RegisterInstanceAs<Config, Config, ShopItemConfig>(kind);
            builder.RegisterAs<Controller, Controller, IBuyController>();
        });
    // Only a reference into the scope, valid as long as the scope lives, so it must not leave this
    // function without the scope.
    IBuyController& controller = scope->Resolve<IBuyController>();
    // The controller lives in its scope; the pointer keeps both.
    return std::shared_ptr<IBuyController>(scope, &controller);
}

template <class... Marked>
std::shared_ptr<IBuyController> Find(BuyControllerRegistry<Marked...>, engine::di::Container& container,
                                     const std::shared_ptr<ShopItemConfig>& item) {
    std::shared_ptr<IBuyController> made;
    // The fold tries the classes in registry order and stops at the first match. For a chest item
    // the currency test fails, the chest controller is built and the skill test is not run. The
    // comma operator makes the right side true whatever Build returns, so found tells only whether
    // a buy type matched.
    const bool found = ((Marked::Type::BUY_TYPE == item->BuyType() &&
                         (made = Build<typename Marked::Type>(container, item), true)) ||
                        ...);
    if (!found) {
        throw std::invalid_argument("no controller found with the given BuyType " +
                                    BuyTypeName(item->BuyType()));
    }
    return made;
}

}  // namespace

BuyControllerFactory::BuyControllerFactory(engine::di::Container* container) : _container(container) {
    if (_container == nullptr) {
        throw engine::di::ArgumentNullException("container");
    }
}

std::shared_ptr<IBuyController> BuyControllerFactory::Create(
    const std::shared_ptr<ShopItemConfig>& item) const {
    // Checked before Find, which reads the item's buy type without a test of its own.
    if (item == nullptr) {
        throw engine::di::ArgumentNullException("shopItemConfig");
    }
    return Find(Registry{}, *_container, item);
}

}  // namespace Velto::IAPShop
