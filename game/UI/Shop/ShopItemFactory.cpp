/*
 * Builds a shop cell from an item in a fixed order: find the template, prepare a child scope, take
 * the object from the pool, add it to the section, reset its transform, inject it. A missing item
 * or template throws before the pool is touched. The scope is what passes the item and section to
 * the cell, whose own injection resolves them by type.
 */
#include "game/UI/Shop/ShopItemFactory.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/IAPShop/CurrencyConfig.h"
#include "game/IAPShop/ShopItemConfig.h"
#include "game/IAPShop/SkillPackConfig.h"
#include "game/Pool/PoolManager.h"
#include "game/UI/Shop/ShopCell.h"
#include "game/UI/Shop/ShopItemContainer.h"

namespace Velto::IAPShop {

namespace {

// Registers the item under its concrete type as well as ShopItemConfig if it is of that kind.
// Returns false and registers nothing otherwise, so the caller can try the next kind.
template <class Kind>
bool RegisterKind(engine::di::ContainerBuilder& builder, const std::shared_ptr<ShopItemConfig>& item) {
    if (auto kind = std::dynamic_pointer_cast<Kind>(item)) {
        builder.RegisterInstanceAs<Kind, Kind, ShopItemConfig>(kind);
        return true;
    }
    return false;
}

}  // namespace

ShopItemFactory::ShopItemFactory(engine::di::Container* container) : _container(container) {
    if (_container == nullptr) {
        throw engine::di::ArgumentNullException("container");
    }
}

// The second argument only words the error: "shop cell" with the name "A" gives: no shop cell
// template named "A".
const engine::Template& ShopItemFactory::FindTemplate(const std::string& name, const char* what) {
    const engine::Template* found = engine::Resources::Load<engine::Template>(name);
    if (found == nullptr) {
        throw std::invalid_argument(std::string("no ") + what + " template named \"" + name + "\"");
    }
    return *found;
}

ShopCell& ShopItemFactory::Create(const std::shared_ptr<ShopItemConfig>& item, ShopItemContainer& section) {
    if (item == nullptr) {
        throw engine::di::ArgumentNullException("shopItemConfig");
    }
    const engine::Template& source = FindTemplate(item->Prefab(), "shop cell");
    std::unique_ptr<engine::di::Container> scope =
        _container->CreateChild([&](engine::di::ContainerBuilder& b) {
            // The && chain stops at the first kind that matches, so the item is registered once.
            // An item of none of these kinds is still registered under ShopItemConfig, which is
            // the type ShopCell asks for.
            if (!RegisterKind<ChestConfig>(b, item) && !RegisterKind<CurrencyConfig>(b, item) &&
                !RegisterKind<SkillPackConfig>(b, item)) {
                b.RegisterInstance(item);
            }
            b.RegisterInstance(section);
        });
    engine::GameObject& made = PoolManager::GetPool(source, glm::vec3(0.0f));
    ShopCell* cell = made.GetComponent<ShopCell>();
    if (cell == nullptr) {
        // Given back before the throw, so a template without a cell does not keep an object out of
        // the pool.
        PoolManager::SetPool(made);
        throw std::invalid_argument("the template \"" + item->Prefab() + "\" has no shop cell");
    }
    section.Add(*cell);
    engine::Transform& t = made.transform();
    // Reset after the section has set the parent, since a reused object may bring an old placement
    // along. The quaternion takes w first, so 1, 0, 0, 0 is no rotation.
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    // The scope ends when this method returns, but the cell keeps a plain pointer to the item, so
    // the item must be owned elsewhere for as long as the cell is bound to it.
    scope->InjectGameObject(made);
    return *cell;
}

}  // namespace Velto::IAPShop
