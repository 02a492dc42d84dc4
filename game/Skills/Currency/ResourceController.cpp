/*
 * Keeps the amounts and recent changes of the currencies in memory, each map loaded through the
 * save helper on first use. Add updates both maps, tells the listeners and then writes both maps
 * out, so what is saved is the state after the listeners have run. The resets touch only the
 * histories in memory.
 */
#include "game/Skills/Currency/ResourceController.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::Skills {

ResourceController::ResourceController(ResourceSaveHelper* resourceSaveHelper)
    : _resourceSaveHelper(resourceSaveHelper) {
    if (resourceSaveHelper == nullptr) {
        throw engine::di::ArgumentNullException("resourceSaveHelper");
    }
}

// Loaded once; later calls return the same map, which Add edits in place.
const std::map<TypeResource, int>& ResourceController::Resources() {
    if (!_resources) {
        _resources = _resourceSaveHelper->Load(MEMORY_COUNT).Resources;
    }
    return *_resources;
}

const std::map<TypeResource, BoundedStack<int>>& ResourceController::LastAddedValue() {
    if (!_lastAddedValue) {
        _lastAddedValue = _resourceSaveHelper->Load(MEMORY_COUNT).LastAddedValue;
    }
    return *_lastAddedValue;
}

// The load must come first, since the optional is dereferenced next. A currency without a history
// gets an empty one here, even when the caller only reads.
BoundedStack<int>& ResourceController::History(TypeResource type) {
    LastAddedValue();
    return _lastAddedValue->try_emplace(type, MEMORY_COUNT).first->second;
}

int ResourceController::Get(TypeResource typeResource) {
    const auto& resources = Resources();
    const auto found = resources.find(typeResource);
    return found == resources.end() ? 0 : found->second;
}

bool ResourceController::Have(TypeResource type, int value) {
    return Get(type) >= value;
}

void ResourceController::Add(TypeResource type, int value) {
    Resources();
    // Summed wide so that a large reward stays at the largest int instead of wrapping.
    const long long sum = static_cast<long long>(Get(type)) + value;
    int amount = static_cast<int>(std::min<long long>(sum, INT_MAX));
    // This also makes sure the histories are loaded, which both saves below depend on. The value
    // goes in unclamped: with 30 held, Add of -50 leaves 0 but records -50.
    History(type).Push(value);
    if (amount < 0) {
        amount = 0;
    }
    (*_resources)[type] = amount;
    // The new amount is already stored, so a listener that calls Get sees it. A listener may also
    // call Add: the saves take the whole maps, so its change is not overwritten by the older
    // amount.
    try {
        _resChangedEvent.Invoke(amount, type);
    } catch (...) {
        // The amount is the player's whatever a listener does: save it, then let the error go on.
        _resourceSaveHelper->Save(*_resources, *_lastAddedValue);
        throw;
    }
    _resourceSaveHelper->Save(*_resources, *_lastAddedValue);
}

std::vector<int> ResourceController::GetLastAddedValue(TypeResource typeResource, int count) {
    if (count < 0) {
        throw std::out_of_range("The value cannot be lower than zero");
    }
    std::vector<int> newest;
    // The stack iterates from the newest change. The size is tested before each push, so a count
    // of 0 gives an empty list.
    for (const int change : History(typeResource)) {
        if (static_cast<int>(newest.size()) >= count) {
            break;
        }
        newest.push_back(change);
    }
    return newest;
}

void ResourceController::ResetLastEddedValue(TypeResource typeResource) {
    History(typeResource).Clear();
}

void ResourceController::ResetAllLastEddedValue() {
    LastAddedValue();
    for (auto& [type, stack] : *_lastAddedValue) {
        stack.Clear();
    }
}

}  // namespace Velto::Velto_Runeclash::Skills
