/*
 * Fills one authored cell of a layout. The range test runs before the index is cast or used, and a
 * slot whose reference is empty raises the same exception.
 */
#include "game/UI/CardsPanel/CellsStorage.h"

#include <stdexcept>

namespace Velto::Runeclash::UI {

void CellsStorage::SetCell(int index, const std::string& background, const std::string& icon, int count,
                           int bonus) {
    if (index < 0 || index >= CellCount() || _cardCells[static_cast<std::size_t>(index)].Get() == nullptr) {
        throw std::out_of_range("CellsStorage has no cell " + std::to_string(index));
    }
    _cardCells[static_cast<std::size_t>(index)].Get()->Set(background, icon, count, bonus);
}

}  // namespace Velto::Runeclash::UI
