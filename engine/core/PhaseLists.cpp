#include "engine/core/PhaseLists.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void PhaseLists::Add(Component& component) {
    for (std::size_t p = 0; p < kPhaseCount; ++p) {
        if ((component._phases & Bit(static_cast<Phase>(p))) != 0) {
            component._phaseSlots[p] = static_cast<int>(_lists[p].size());
            _lists[p].push_back(&component);
        }
    }
}

void PhaseLists::Remove(Component& component) {
    for (std::size_t p = 0; p < kPhaseCount; ++p) {
        int& slot = component._phaseSlots[p];
        if (slot >= 0) {
            _lists[p][static_cast<std::size_t>(slot)] = nullptr;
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
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->_phaseSlots[p] = static_cast<int>(i);
        }
    }
    _holes = 0;
}

}  // namespace engine
