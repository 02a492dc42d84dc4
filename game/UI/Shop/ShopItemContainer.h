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

    // Appends the cell and moves it under the layout parent, last.
    void Add(ShopCell& cell);
    void Remove(ShopCell& cell);
    // Forgets every cell (the cells themselves are the screen's to return).
    void ResetValues();
    void ChangeInteractableState(bool interactable);

    const std::vector<engine::Ref<ShopCell>>& Cells() const { return _cells; }

    void OnEnable() override;

private:
    void UpdateShown();

    std::vector<engine::Ref<ShopCell>> _cells;
};

}  // namespace Velto::IAPShop
