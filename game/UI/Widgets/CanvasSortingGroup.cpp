/*
 * Offsets each canvas's order by one shared value, capturing the base orders before the first
 * write so that later changes replace the offset and do not add up.
 */
#include "game/UI/Widgets/CanvasSortingGroup.h"

#include "engine/ui/Canvas.h"

void CanvasSortingGroup::SetCanvases(std::vector<engine::ui::Canvas*> canvases) {
    _canvases.clear();
    for (engine::ui::Canvas* canvas : canvases) {
        _canvases.emplace_back(canvas);
    }
    _initialOrder.clear();
}

void CanvasSortingGroup::ReadInitialOrders() {
    if (!_initialOrder.empty()) {
        return;
    }
    for (const auto& canvas : _canvases) {
        // A missing canvas still takes a slot, so index i means the same canvas in both lists.
        _initialOrder.push_back(canvas.Get() != nullptr ? canvas.Get()->sortingOrder() : 0);
    }
}

void CanvasSortingGroup::Apply() {
    for (std::size_t i = 0; i < _canvases.size() && i < _initialOrder.size(); ++i) {
        if (engine::ui::Canvas* canvas = _canvases[i].Get()) {
            // A base of 3 gives 13 for group order 10, then 23 for 20.
            canvas->SetSortingOrder(_initialOrder[i] + _sortingOrder);
        }
    }
}

void CanvasSortingGroup::Awake() {
    ReadInitialOrders();
    if (!_setterCalled) {
        // Forced, even when equal to the stored order.
        Apply();
    }
}

void CanvasSortingGroup::SetSortingOrder(int order) {
    if (order == _sortingOrder) {
        return;
    }
    _sortingOrder = order;
    _setterCalled = true;
    ReadInitialOrders();
    Apply();
}
