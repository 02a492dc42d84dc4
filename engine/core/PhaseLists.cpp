/*
 * Keeps one component list per phase and a byte array beside it that must stay equal in length and
 * order. Each component stores its slot in each list, so Remove and MarkMayRun reach its entries
 * without a search. Compact closes the gaps later and rewrites the stored slots.
 */
#include "engine/core/PhaseLists.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void PhaseLists::Add(Component& component) {
    for (std::size_t p = 0; p < kPhaseCount; ++p) {
        if ((component._phases & Bit(static_cast<Phase>(p))) != 0) {
            component._phaseSlots[p] = static_cast<int>(_lists[p].size());
            _lists[p].push_back(&component);
            _mayRun[p].push_back(1);
        }
    }
}

void PhaseLists::Remove(Component& component) {
    for (std::size_t p = 0; p < kPhaseCount; ++p) {
        int& slot = component._phaseSlots[p];
        if (slot >= 0) {
            // Erasing here would shift the later entries under a walk by index and make their
            // stored slots wrong.
            _lists[p][static_cast<std::size_t>(slot)] = nullptr;
            _mayRun[p][static_cast<std::size_t>(slot)] = 0;
            slot = -1;
            ++_holes;
        }
    }
}

void PhaseLists::Compact() {
    if (_holes == 0) {
        return;
    }
    for (std::size_t p = 0; p < kPhaseCount; ++p) {
        auto& list = _lists[p];
        auto& mayRun = _mayRun[p];
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] != nullptr) {
                list[kept] = list[i];
                mayRun[kept] = mayRun[i];
                // In [A, null, C], C moves from slot 2 to 1; with the old slot, a later Remove
                // would miss its entry.
                list[kept]->_phaseSlots[p] = static_cast<int>(kept);
                ++kept;
            }
        }
        list.resize(kept);
        mayRun.resize(kept);
    }
    _holes = 0;
}

void PhaseLists::MarkMayRun(const Component& component) {
    for (std::size_t p = 0; p < kPhaseCount; ++p) {
        const int slot = component._phaseSlots[p];
        if (slot >= 0) {
            _mayRun[p][static_cast<std::size_t>(slot)] = 1;
        }
    }
}

}  // namespace engine
