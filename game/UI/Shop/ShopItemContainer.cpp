/*
 * Keeps a section's list of cells and derives the section's visibility from it. Add, Remove,
 * ResetValues and OnEnable all finish in UpdateShown, which drops dead references before it
 * counts.
 */
#include "game/UI/Shop/ShopItemContainer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/UI/Shop/ShopCell.h"

namespace Velto::IAPShop {

void ShopItemContainer::Add(ShopCell& cell) {
    _cells.emplace_back(&cell);
    // Without an authored layout parent the cells go directly under the section itself.
    engine::Transform* parent = _container.Get() != nullptr ? _container.Get() : &transform();
    cell.transform().SetParent(parent, false);
    cell.transform().SetAsLastSibling();
    cell.ChangeInteractableState(_interactable);
    UpdateShown();
}

void ShopItemContainer::Remove(ShopCell& cell) {
    // Matches by address; a cell that is not in the list changes nothing here.
    std::erase_if(_cells, [&](const engine::Ref<ShopCell>& held) { return held.Get() == &cell; });
    UpdateShown();
}

void ShopItemContainer::ResetValues() {
    _cells.clear();
    UpdateShown();
}

void ShopItemContainer::ChangeInteractableState(bool interactable) {
    _interactable = interactable;
    for (const auto& held : _cells) {
        if (ShopCell* cell = held.Get()) {
            cell->ChangeInteractableState(interactable);
        }
    }
}

void ShopItemContainer::OnEnable() {
    UpdateShown();
}

void ShopItemContainer::UpdateShown() {
    std::erase_if(_cells, [](const engine::Ref<ShopCell>& held) { return held.Get() == nullptr; });
    const bool shown = !_cells.empty();
    // With 2 entries of which 1 is dead, the list shrinks to 1 and the section stays shown. The
    // comparison also stops the OnEnable that follows SetActive(true) from activating it again.
    if (gameObject().activeSelf() != shown) {
        gameObject().SetActive(shown);
    }
}

}  // namespace Velto::IAPShop
