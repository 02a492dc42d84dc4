/*
 * Keeps the use counts in a list that mirrors the saved one. The constructor cleans and merges
 * what the saver loads, Add changes a copy and swaps it in after saving, and the lookups scan the
 * list from the front.
 */
#include "game/IAPShop/PurchasedItemsManager.h"

#include <algorithm>
#include <limits>

#include "engine/di/ArgumentNullException.h"

namespace Velto::IAPShop {

PurchasedItemsManager::PurchasedItemsManager(IShopItemUseSaver* shopItemUseSaver)
    : _shopItemUseSaver(shopItemUseSaver) {
    if (_shopItemUseSaver == nullptr) {
        throw engine::di::ArgumentNullException("shopItemUseSaver");
    }
    for (ShopItemsUseSaveData entry : _shopItemUseSaver->Load()) {
        // Clamped before merging: an id saved with -3 and again with 2 becomes 0, then max(0, 2) =
        // 2, in the place of its first entry.
        entry.UseCount = std::max(entry.UseCount, 0);
        const auto same = std::find_if(_items.begin(), _items.end(),
                                       [&](const ShopItemsUseSaveData& kept) { return kept.Id == entry.Id; });
        if (same != _items.end()) {
            same->UseCount = std::max(same->UseCount, entry.UseCount);
        } else {
            _items.push_back(std::move(entry));
        }
    }
}

void PurchasedItemsManager::Add(const std::string& productId) {
    std::vector<ShopItemsUseSaveData> items = _items;
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const ShopItemsUseSaveData& e) { return e.Id == productId; });
    if (found != items.end()) {
        if (found->UseCount < std::numeric_limits<int>::max()) {
            ++found->UseCount;
        }
    } else {
        items.push_back({productId, 1});
    }
    // Saved before _items is replaced, so an exception here leaves the counts in memory untouched.
    _shopItemUseSaver->Save(items);
    _items = std::move(items);
}

bool PurchasedItemsManager::HaveId(const std::string& id) const {
    // Relies on stored counts being 0 or more, which leaves -1 free to mean absent; an id saved
    // with count 0 is still had.
    return GetCountUse(id) >= 0;
}

int PurchasedItemsManager::GetCountUse(const std::string& productId) const {
    for (const auto& entry : _items) {
        if (entry.Id == productId) {
            return entry.UseCount;
        }
    }
    return -1;
}

}  // namespace Velto::IAPShop
