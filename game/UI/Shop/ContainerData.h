#pragma once

#include "engine/core/Ref.h"
#include "game/IAPShop/ContainerType.h"

namespace Velto::IAPShop {

class ShopItemContainer;

// Which section of the shop screen holds the cells of one item type.
struct ContainerData {
    Velto::IAPShop::ContainerType ContainerType = Velto::IAPShop::ContainerType::ChestPack;
    engine::Ref<ShopItemContainer> Container;
};

}  // namespace Velto::IAPShop
