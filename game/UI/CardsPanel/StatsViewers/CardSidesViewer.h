#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/UI/CardsPanel/CellsStorage.h"
#include "game/UI/CardsPanel/StatsViewers/CardStatsViewer.h"

namespace Velto::Runeclash::UI {

// The body of a side card: the cell layout for its number of faces, one cell per face with the units the
// board die spawns there now and the units the card adds, and the card's description.
class CardSidesViewer final : public CardStatsViewer {
public:
    static constexpr int kNoLayout = -1;

    CardSidesViewer() { _type = Velto::UpgradeType::Sides; }

    // Authored: four layouts, for 1, 2, 3 and 6 faces.
    std::vector<engine::Ref<CellsStorage>> _cellsStorages;
    engine::Ref<engine::ui::Text> _description;

    // 0 for one face, 1 for two, 2 for three, 3 for six; kNoLayout otherwise.
    static int LayoutIndex(int faceCount);

    void Show(const Velto::DiceUpgradeConfigBase& upgrade, const Data::DiceConfig* dice) override;
};

}  // namespace Velto::Runeclash::UI
