// The cost of one battle frame per unit, with 100, 500 and 2000 units a side, through the spatial index and
// (for comparison) through the plain scans. BattleFrame steps the battle as the headless simulator does, with
// the render frame off; BattleFrameDrawn also builds the render frame each step, as a windowed game does.
// The ...WithBars cases give every unit its health bar on a battle canvas, with the floating damage texts
// and "+XP": headless they must cost next to nothing.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include "bench/BattleFieldBench.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/Configs/Units/UnitTemplateConfig.h"
#include "game/Pool/PoolManager.h"
#include "game/Templates/TowerTemplateBuilder.h"
#include "game/Templates/UnitTemplateLibrary.h"
#include "game/Tower/MainTower.h"
#include "game/UI/HealthBar/BattleCanvasSeam.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Unit/Component/TargetDetector.h"
#include "game/Unit/Unit.h"

namespace {

using Velto::Runeclash::Data::UnitKind;
using Velto::Runeclash::Data::UnitTemplateConfig;

// Two armies facing each other across a gap on a wide field, a fifth of them archers.
struct Battle {
    Battle(int perSide, bool drawn, bool bars = false)
        : world(engine::WorldOptions{7}),
          units({bench::PlainUnit("Soldier", UnitKind::Melee, 1.5f),
                 bench::PlainUnit("Bowman", UnitKind::Range, 7.0f)}) {
        PoolManager::ClearPool();
        world.Extension<engine::render::RenderSystem>().SetEnabled(drawn);
        const float depth = 40.0f + static_cast<float>(perSide) / 25.0f;
        engine::nav::NavigationSystem::Current().SetField({glm::vec2(-200.0f), glm::vec2(200.0f)});
        blue = &engine::Instantiate(TowerTemplateBuilder::Blue(), glm::vec3(0.0f, 0.0f, -depth),
                                    glm::quat(1, 0, 0, 0));
        red = &engine::Instantiate(TowerTemplateBuilder::Red(), glm::vec3(0.0f, 0.0f, depth),
                                   glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        blue->Init(1000000, PlayerType::Blue, red, nullptr);
        red->Init(1000000, PlayerType::Red, blue, nullptr);
        blue->InitTowerViewer(0);
        red->InitTowerViewer(0);
        blue->SetIsCanRegisterUnits(true);
        red->SetIsCanRegisterUnits(true);
        if (bars) {
            HealthBarsContainer& container =
                BattleCanvasSeam::Attach(engine::ui::UiFactory::CreateCanvas("BattleCanvas"));
            blue->SetHeathBarContainer(&container);
            red->SetHeathBarContainer(&container);
        }
        engine::Random random(11);
        const float width = 20.0f + static_cast<float>(perSide) / 20.0f;
        for (int i = 0; i < perSide; ++i) {
            const char* kind = i % 5 == 0 ? "Bowman" : "Soldier";
            for (MainTower* side : {blue, red}) {
                const float sign = side == blue ? -1.0f : 1.0f;
                const glm::vec3 at(random.Range(-width, width), 0.0f,
                                   sign * random.Range(3.0f, depth - 8.0f));
                side->CreateUnit(units.Get(kind), at, units.DefaultStats(kind));
            }
        }
        world.StepFrames(90, 1.0f / 60.0f);  // past the appearance
    }
    ~Battle() { PoolManager::ClearPool(); }

    engine::World world;
    UnitTemplateLibrary units;
    MainTower* blue = nullptr;
    MainTower* red = nullptr;
};

// Each battle is played for 5 s of game time from the moment the armies meet, then set up again (off the
// clock), so every frame measured is one of a battle in full swing.
void PlayBattleFrames(benchmark::State& state, bool drawn, bool bars = false) {
    const int perSide = static_cast<int>(state.range(0));
    TargetDetector::SetUseSpatialIndex(state.range(1) != 0);
    const double units =
        bench::StepFields(state, [&] { return std::make_unique<Battle>(perSide, drawn, bars); });
    TargetDetector::SetUseSpatialIndex(true);
    state.counters["units"] = units;
}

// Headless, as the simulator plays a battle.
void BattleFrame(benchmark::State& state) {
    PlayBattleFrames(state, false);
}

// With the render frame built each step (null back end), as a windowed game does.
void BattleFrameDrawn(benchmark::State& state) {
    PlayBattleFrames(state, true);
}

// Headless with every unit's bar and the floating texts.
void BattleFrameWithBars(benchmark::State& state) {
    PlayBattleFrames(state, false, true);
}

// Drawn, with the bars and texts.
void BattleFrameWithBarsDrawn(benchmark::State& state) {
    PlayBattleFrames(state, true, true);
}

// 100, 500 and 2 000 units a side, through the spatial index and then through the plain scans.
void ArmySizesWithAndWithoutIndex(benchmark::internal::Benchmark* b) {
    b->ArgNames({"per_side", "index"});
    for (const int index : {1, 0}) {
        for (const int perSide : {100, 500, 2000}) {
            b->Args({perSide, index});
        }
    }
}

BENCHMARK(BattleFrame)->Apply(ArmySizesWithAndWithoutIndex)->Unit(benchmark::kMillisecond);

BENCHMARK(BattleFrameDrawn)
    ->ArgNames({"per_side", "index"})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BattleFrameWithBars)
    ->ArgNames({"per_side", "index"})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BattleFrameWithBarsDrawn)
    ->ArgNames({"per_side", "index"})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);

// The target search alone: every unit of both sides chooses a target once (as each does every 0.2 s), in a
// battle in full swing, through the spatial index and through the plain scans. Per unit, so that its growth
// with the armies shows.
void TargetSearch(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    const bool useIndex = state.range(1) != 0;
    Battle battle(perSide, false);
    battle.world.StepFrames(120, 1.0f / 60.0f);  // the armies meet
    std::vector<TargetDetector*> detectors;
    for (MainTower* side : {battle.blue, battle.red}) {
        for (Unit* unit : side->Units()) {
            detectors.push_back(unit->Container().Detector.get());
        }
    }
    TargetDetector::SetUseSpatialIndex(useIndex);
    std::size_t searches = 0;
    for (auto _ : state) {
        for (TargetDetector* detector : detectors) {
            benchmark::DoNotOptimize(detector->ChooseUnit());
        }
        searches += detectors.size();
    }
    TargetDetector::SetUseSpatialIndex(true);
    state.counters["units"] = static_cast<double>(detectors.size());
    state.counters["per_unit"] = benchmark::Counter(
        static_cast<double>(searches), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(TargetSearch)->Apply(ArmySizesWithAndWithoutIndex)->Unit(benchmark::kMicrosecond);

}  // namespace
