#pragma once

#include <string>
#include <vector>

#include "game/Configs/Level/EnemiesWave.h"
#include "game/Properties/WaveSettings.h"

class UnitTemplateLibrary;

namespace EnemyWaveGenerator {

// Builds wave lists from health budgets (a designer's tool; rounds play the authored lists).
class WaveGenerator {
public:
    // One wave per setting whose wave is not empty, in order.
    static std::vector<Velto::Runeclash::Data::EnemiesWave> Get(const std::vector<WaveSettings>& settings,
                                                                const UnitTemplateLibrary& units);
    // No units: an empty wave. Otherwise each template gets value / templates / its default health units,
    // rounded half to even, at least 1; the wave's delay is `delay`.
    static Velto::Runeclash::Data::EnemiesWave GetWave(float currentAvailableValue,
                                                       const std::vector<std::string>& units, float delay,
                                                       const UnitTemplateLibrary& library);
};

}  // namespace EnemyWaveGenerator
