#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/UI/Shop/InAppCellItem.h"
#include "game/UI/Shop/ShopCell.h"

namespace Velto::IAPShop {

class ChestConfig;

// A chest's cell: one content line per item of the chest, in order.
class ChestCell final : public ShopCell {
public:
    // Authored.
    std::vector<engine::Ref<InAppCellItem>> _viewCells;

    void InjectFrom(engine::di::Container& container) override;
    // Throws ArgumentNullException("chestConfig"); std::invalid_argument when the chest has more items than
    // the cell has lines.
    void Construct(ChestConfig* chestConfig);

private:
    ChestConfig* _chestConfig = nullptr;
};

}  // namespace Velto::IAPShop
