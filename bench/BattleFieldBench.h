#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "game/Configs/Units/UnitTemplateConfig.h"

// What the battle-frame benchmarks share: the plain unit they field, and the loop that steps a field.
namespace bench {

// 150 health, 10 damage once a second, moving at 3, striking from `reach` away.
inline Velto::Runeclash::Data::UnitTemplateConfig PlainUnit(const std::string& name,
                                                            Velto::Runeclash::Data::UnitKind kind,
                                                            float reach) {
    Velto::Runeclash::Data::UnitStats stats;
    stats.MoveSpeed = 3.0f;
    stats.AttackSpeed = 1.0f;
    stats.Health = 150.0f;
    stats.Damage = 10.0f;
    stats.EnemyUnitAttackDistance = reach;
    stats.Reward = 1;
    stats.OffsetDistance = 0.5f;
    Velto::Runeclash::Data::UnitTemplateConfig config;
    config.Name = name;
    config.Kind = kind;
    config.Config = std::make_shared<Velto::AssetUnitStats>();
    config.Config->Stats.push_back(stats);
    return config;
}

// One frame a timed iteration, with a fresh field from `make` (outside the timing) every 300 frames, so
// every frame measured is one of a battle in full swing. A field has `world`, `blue` and `red`. Reports
// "per_unit" (seconds per frame per unit on the field); returns the units on the field per frame.
template <class MakeField>
double StepFields(benchmark::State& state, MakeField make) {
    constexpr int kFramesPerField = 300;
    auto field = make();
    int played = 0;
    std::int64_t frames = 0;
    std::size_t unitsSeen = 0;
    for (auto _ : state) {
        if (played == kFramesPerField) {
            state.PauseTiming();
            field.reset();
            field = make();
            played = 0;
            state.ResumeTiming();
        }
        field->world.Step(1.0f / 60.0f);
        unitsSeen += field->blue->Units().size() + field->red->Units().size();
        ++played;
        ++frames;
    }
    state.counters["per_unit"] = benchmark::Counter(
        static_cast<double>(unitsSeen), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    return frames > 0 ? static_cast<double>(unitsSeen) / static_cast<double>(frames) : 0.0;
}

}  // namespace bench
