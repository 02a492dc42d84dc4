/*
 * Shows the faces that a side card changes. The number of picked faces selects one authored
 * layout, the other layouts are switched off, and each face then fills a cell with the border, its
 * icon, the board's spawn count and the added units. An upgrade of another type, or one with an
 * unsupported face count, still gets its description but no cells.
 */
#include "game/UI/CardsPanel/StatsViewers/CardSidesViewer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Upgrades/DiceUpgradeSide.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"

namespace Velto::Runeclash::UI {

int CardSidesViewer::LayoutIndex(int faceCount) {
    switch (faceCount) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 3:
            return 2;
        case 6:
            return 3;
        default:
            return kNoLayout;
    }
}

void CardSidesViewer::Show(const Velto::DiceUpgradeConfigBase& upgrade, const Data::DiceConfig* dice) {
    const auto* side = dynamic_cast<const Velto::DiceUpgradeSide*>(&upgrade);
    const int layout = side != nullptr ? LayoutIndex(static_cast<int>(side->Picked.size())) : kNoLayout;
    // With kNoLayout, which is -1, no index matches and every layout is switched off.
    for (std::size_t i = 0; i < _cellsStorages.size(); ++i) {
        if (CellsStorage* storage = _cellsStorages[i].Get()) {
            storage->gameObject().SetActive(static_cast<int>(i) == layout);
        }
    }
    if (engine::ui::Text* description = _description.Get()) {
        description->SetText(upgrade.Description);
    }
    // Getting past this check also proves that side is not null, since a null side yields
    // kNoLayout; the cell loop dereferences it without another test.
    if (layout == kNoLayout || layout >= static_cast<int>(_cellsStorages.size())) {
        return;
    }
    CellsStorage* storage = _cellsStorages[static_cast<std::size_t>(layout)].Get();
    if (storage == nullptr) {
        return;
    }
    std::string border;
    // Borders are indexed by layout, not by face count: a six-face card reads entry 3. A shorter
    // list leaves the border name empty.
    if (dice != nullptr && dice->DiceIconsConfig &&
        layout < static_cast<int>(dice->DiceIconsConfig->BackgroundBorders.size())) {
        border = dice->DiceIconsConfig->BackgroundBorders[static_cast<std::size_t>(layout)];
    }
    for (std::size_t j = 0; j < side->Picked.size() && static_cast<int>(j) < storage->CellCount(); ++j) {
        const auto [face, added] = side->Picked[j];
        const std::string icon = j < upgrade.Icons.size() ? upgrade.Icons[j] : std::string();
        const int count = Board() != nullptr ? Board()->GetSpawnCount(upgrade.DiceId, face) : 0;
        storage->SetCell(static_cast<int>(j), border, icon, count, added);
    }
}

}  // namespace Velto::Runeclash::UI
