/*
 * Takes the chest config from the container once the base cell has been injected, and hands it
 * with the authored lines to InAppCellItem::FillContent, which writes them.
 */
#include "game/UI/Shop/ChestCell.h"

#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "game/IAPShop/ChestConfig.h"

namespace Velto::IAPShop {

void ChestCell::InjectFrom(engine::di::Container& container) {
    ShopCell::InjectFrom(container);
    Construct(container.TryResolve<ChestConfig>());
}

void ChestCell::Construct(ChestConfig* chestConfig) {
    if (chestConfig == nullptr) {
        throw engine::di::ArgumentNullException("chestConfig");
    }
    _chestConfig = chestConfig;
    InAppCellItem::FillContent(_viewCells, *chestConfig);
}

}  // namespace Velto::IAPShop
