#pragma once

#include <memory>

#include "engine/di/Args.h"

namespace engine::di {
class Container;
}

namespace Velto::IAPShop {

class IBuyController;
class ShopItemConfig;

// Builds the buy controller of an item: the first class of the registry (BuyControllerAttribute) whose
// BUY_TYPE is the item's buy type, in a new child scope of the game scene's container that holds the item
// (under ShopItemConfig and its own kind) and the controller; its other collaborators come from the game
// scene. Every call gives a new scope and a new controller; the returned pointer keeps its scope alive.
class BuyControllerFactory {
public:
    using Inject = engine::di::Args<engine::di::Container*>;

    // Throws ArgumentNullException("container").
    explicit BuyControllerFactory(engine::di::Container* container);

    // Throws std::invalid_argument "no controller found with the given BuyType <name>" when no registered
    // controller grants the item's buy type, or when the item is not of the kind its controller grants;
    // ArgumentNullException("shopItemConfig") for no item.
    std::shared_ptr<IBuyController> Create(const std::shared_ptr<ShopItemConfig>& item) const;

private:
    engine::di::Container* _container;
};

}  // namespace Velto::IAPShop
