#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/CardsPanel/CardCell.h"

namespace Velto::Runeclash::UI {

// One layout of cells on a side card (for one, two, three or six faces).
class CellsStorage final : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<CardCell>> _cardCells;

    // Sets cell `index`; an index past the cells raises std::out_of_range naming it.
    void SetCell(int index, const std::string& background, const std::string& icon, int count, int bonus);
    int CellCount() const { return static_cast<int>(_cardCells.size()); }
};

}  // namespace Velto::Runeclash::UI
