#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Canvas;
}

// Keeps a group of canvases stacked together: each canvas's sorting order is its own initial order plus the
// group's. The initial orders are read once, as the canvases stand, the first time they are needed.
class CanvasSortingGroup : public engine::Component {
public:
    void SetCanvases(std::vector<engine::ui::Canvas*> canvases);
    // The authored order, applied when the group is created unless SetSortingOrder came first.
    void SetAuthoredSortingOrder(int order) { _sortingOrder = order; }

    int SortingOrder() const { return _sortingOrder; }
    // The same order again does nothing.
    void SetSortingOrder(int order);

    void Awake() override;

private:
    void ReadInitialOrders();
    void Apply();

    int _sortingOrder = 0;
    std::vector<engine::Ref<engine::ui::Canvas>> _canvases;
    std::vector<int> _initialOrder;
    bool _setterCalled = false;
};
