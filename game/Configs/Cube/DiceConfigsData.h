#pragma once

#include <memory>
#include <vector>

#include "game/Configs/Cube/DiceConfig.h"

namespace Velto::Runeclash::Data {
class ThresholdEvolutionsManager;
}

namespace Velto {

// One die's configurations by era, and the one that applies in the current era.
class DiceConfigsData {
public:
    DiceConfigsData(int id, int indexEnvironmentOfFirstUse);

    int Id() const { return _id; }
    int IndexEnvironmentOfFirstUse() const { return _indexEnvironmentOfFirstUse; }

    // The configuration at max(0, current era - era of first use), clamped to the last one when the
    // die has fewer configurations than eras.
    void SetCurrentConfig(const Runeclash::Data::ThresholdEvolutionsManager& thresholdEvolutionsManager);
    const std::shared_ptr<Runeclash::Data::DiceConfig>& GetCurrentConfig() const { return _currentConfig; }
    void Add(std::shared_ptr<Runeclash::Data::DiceConfig> config);
    const std::vector<std::shared_ptr<Runeclash::Data::DiceConfig>>& Configs() const { return _configs; }

private:
    int _id;
    int _indexEnvironmentOfFirstUse;
    std::vector<std::shared_ptr<Runeclash::Data::DiceConfig>> _configs;
    std::shared_ptr<Runeclash::Data::DiceConfig> _currentConfig;
};

}  // namespace Velto
