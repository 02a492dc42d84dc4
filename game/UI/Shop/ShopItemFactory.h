#pragma once

#include <memory>

#include "engine/di/Args.h"

namespace engine {
class Template;
}
namespace engine::di {
class Container;
}

namespace Velto::IAPShop {

class ShopCell;
class ShopItemConfig;
class ShopItemContainer;

// Makes the shop screen's cells: the item's cell template (a resource named after its Prefab) from the object
// pool, in its section, injected from a child scope of the game scene that holds the item (under
// ShopItemConfig and its own kind) and the section.
class ShopItemFactory {
public:
    using Inject = engine::di::Args<engine::di::Container*>;

    // Throws ArgumentNullException("container").
    explicit ShopItemFactory(engine::di::Container* container);

    // The new cell, last in its section, at position zero, no rotation and scale one. Throws
    // std::invalid_argument when no cell template is registered under the item's Prefab, or the template
    // has no ShopCell; ArgumentNullException("shopItemConfig") for no item.
    ShopCell& Create(const std::shared_ptr<ShopItemConfig>& item, ShopItemContainer& section);

    // The template registered under that name (engine::Resources); throws std::invalid_argument naming it.
    static const engine::Template& FindTemplate(const std::string& name, const char* what);

private:
    engine::di::Container* _container;
};

}  // namespace Velto::IAPShop
