#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Velto::IAPShop {

class ShopCell;

// One section of the shop screen: its cells in the order added, under its layout parent. The section shows
// itself only while it holds a cell (checked when enabled, on every add and remove, and when reset).
class ShopItemContainer final : public engine::Component {
public:
    // Authored: the layout parent of the cells.
    engine::Ref<engine::Transform> _container;

    // Appends the cell and moves it under the layout parent, last; the cell takes the section's pressable
    // state (so a lock outlasts the rebuilds of the screen, and a pooled cell keeps no stale one).
    void Add(ShopCell& cell);
    void Remove(ShopCell& cell);
    // Forgets every cell (the cells themselves are the screen's to return).
    void ResetValues();
    // Every cell's, and every later added one's.
    void ChangeInteractableState(bool interactable);
    bool Interactable() const { return _interactable; }

    const std::vector<engine::Ref<ShopCell>>& Cells() const { return _cells; }

    void OnEnable() override;

private:
    void UpdateShown();

    std::vector<engine::Ref<ShopCell>> _cells;
    bool _interactable = true;
};

}  // namespace Velto::IAPShop
