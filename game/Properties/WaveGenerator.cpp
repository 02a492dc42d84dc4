/*
 * Turns health budgets into unit counts. Get calls GetWave for each setting, and GetWave splits
 * one budget evenly over the names it is given, then looks up each template's health to turn a
 * share into a count.
 */
#include "game/Properties/WaveGenerator.h"

#include <algorithm>
#include <cmath>

#include "game/Templates/UnitTemplateLibrary.h"

namespace EnemyWaveGenerator {

std::vector<Velto::Runeclash::Data::EnemiesWave> WaveGenerator::Get(const std::vector<WaveSettings>& settings,
                                                                    const UnitTemplateLibrary& units) {
    std::vector<Velto::Runeclash::Data::EnemiesWave> waves;
    for (const WaveSettings& setting : settings) {
        Velto::Runeclash::Data::EnemiesWave wave =
            GetWave(setting.TotalHealth, setting.Units, setting.Delay, units);
        if (!wave.Propirties.empty()) {
            waves.push_back(std::move(wave));
        }
    }
    return waves;
}

Velto::Runeclash::Data::EnemiesWave WaveGenerator::GetWave(float currentAvailableValue,
                                                           const std::vector<std::string>& units, float delay,
                                                           const UnitTemplateLibrary& library) {
    Velto::Runeclash::Data::EnemiesWave wave;
    // Leaves before the division by the number of units; Get drops the empty wave.
    if (units.empty()) {
        return wave;
    }
    // A budget of 300 over two templates gives 150 each: at 60 health that is 2.5, rounded to 2,
    // and at 400 health 0.375, rounded to 0 and raised to 1. The minimum can thus take a wave over
    // its budget.
    const float share = currentAvailableValue / static_cast<float>(units.size());
    for (const std::string& unit : units) {
        const float count = share / library.DefaultStats(unit).Health;
        // Halves go to the even neighbour (the default rounding mode).
        wave.Propirties.push_back({unit, std::max(1, static_cast<int>(std::nearbyint(count)))});
    }
    wave.DelayStart = delay;
    return wave;
}

}  // namespace EnemyWaveGenerator
