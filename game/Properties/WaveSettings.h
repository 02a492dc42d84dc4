#pragma once

#include <string>
#include <vector>

namespace EnemyWaveGenerator {

// A wave described by its health budget: the budget is shared evenly among the unit templates.
struct WaveSettings {
    float TotalHealth = 0.0f;
    float Delay = 0.0f;
    std::vector<std::string> Units;  // unit template names
};

}  // namespace EnemyWaveGenerator
