/*
 * Holds one die's configurations in era order and selects one by how many eras have passed since
 * the die's first. Add leaves the selection alone, so SetCurrentConfig has to run after it.
 */
#include "game/Configs/Cube/DiceConfigsData.h"

#include <algorithm>

#include "game/Data/ThresholdEvolutionsManager.h"

namespace Velto {

DiceConfigsData::DiceConfigsData(int id, int indexEnvironmentOfFirstUse)
    : _id(id), _indexEnvironmentOfFirstUse(indexEnvironmentOfFirstUse) {}

void DiceConfigsData::SetCurrentConfig(
    const Runeclash::Data::ThresholdEvolutionsManager& thresholdEvolutionsManager) {
    if (_configs.empty()) {
        _currentConfig = nullptr;
        return;
    }
    // First use in era 2 and current era 4 give index 2; in era 1 the difference is -1 and becomes
    // 0.
    const int index =
        std::max(0, thresholdEvolutionsManager.GetIndexEnvironmentView() - _indexEnvironmentOfFirstUse);
    // Fewer configurations than eras: the last one stays in use.
    _currentConfig =
        _configs[static_cast<std::size_t>(std::min(index, static_cast<int>(_configs.size()) - 1))];
}

void DiceConfigsData::Add(std::shared_ptr<Runeclash::Data::DiceConfig> config) {
    _configs.push_back(std::move(config));
}

}  // namespace Velto
