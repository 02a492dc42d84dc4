/*
 * Puts the overlay items into drawing order and finds where a camera that draws over the UI fits
 * among them.
 */
#include "engine/render/OverlayBatch.h"

#include <algorithm>

namespace engine::render {

OverlaySpace OverlayBatch::SpaceOf(const Item& item) {
    // Works for whichever kind the item holds, so each kind needs a space member, and likewise a
    // sortingOrder below.
    return std::visit([](const auto& i) { return i.space; }, item);
}

int OverlayBatch::SortingOrderOf(const Item& item) {
    return std::visit([](const auto& i) { return i.sortingOrder; }, item);
}

std::vector<const OverlayBatch::Item*> OverlayBatch::SortedItems() const {
    std::vector<const Item*> sorted;
    sorted.reserve(_items.size());
    for (const Item& item : _items) {
        // Pointers into _items, valid only while the batch is unchanged.
        sorted.push_back(&item);
    }
    // Stable, so items of equal space and order keep the order they were added in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Item* a, const Item* b) {
        const int spaceA = SpaceOf(*a) == OverlaySpace::Camera ? 0 : 1;
        const int spaceB = SpaceOf(*b) == OverlaySpace::Camera ? 0 : 1;
        // Space outranks sorting order: a camera-space item of order 50 still draws before a
        // screen item of order 0.
        if (spaceA != spaceB) {
            return spaceA < spaceB;
        }
        return SortingOrderOf(*a) < SortingOrderOf(*b);
    });
    return sorted;
}

std::size_t OverlayBatch::OverUiIndex(const std::vector<const Item*>& sorted, int sortingOrder) {
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Expects the list from SortedItems. For camera 50, then screen 0, 3 and 7, order 3 gives
        // index 3: after its equal, before 7. Order 9 gives 4, the end.
        if (SpaceOf(*sorted[i]) == OverlaySpace::Screen && SortingOrderOf(*sorted[i]) > sortingOrder) {
            return i;
        }
    }
    return sorted.size();
}

}  // namespace engine::render
