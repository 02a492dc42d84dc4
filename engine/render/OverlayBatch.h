#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "engine/render/OverlayQuad.h"
#include "engine/render/OverlayText.h"

namespace engine::render {

// The 2D items of one frame, drawn over the scene. Anything may add to it during the frame; the render
// system hands it to the back end and empties it after drawing.
class OverlayBatch {
public:
    using Item = std::variant<OverlayQuad, OverlayText>;

    void AddQuad(OverlayQuad quad) { _items.emplace_back(std::move(quad)); }
    void AddText(OverlayText text) { _items.emplace_back(std::move(text)); }
    void Clear() { _items.clear(); }
    bool empty() const { return _items.empty(); }
    int size() const { return static_cast<int>(_items.size()); }

    // In the order they were added.
    const std::vector<Item>& Items() const { return _items; }
    // Drawing order: camera space first, then screen space; within each by sorting order, then order added.
    std::vector<const Item*> SortedItems() const;

    // Where in the sorted items an over-UI camera of that sorting order draws: before the first
    // screen-space item of a higher order (after every camera-space item); the end when there is none.
    static std::size_t OverUiIndex(const std::vector<const Item*>& sorted, int sortingOrder);

    static OverlaySpace SpaceOf(const Item& item);
    static int SortingOrderOf(const Item& item);

private:
    std::vector<Item> _items;
};

}  // namespace engine::render
