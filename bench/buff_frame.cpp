// The cost of a battle frame per unit, 500 units a side, headless as the simulator plays: buffs 0, no unit
// carries a buff; 1, every unit carries a block and a recovery at full health for the whole run, without
// effects (the receiver's pass alone); 2, the same with the block's aura shown on every unit.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include "bench/BattleFieldBench.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/Buff/BlockBuff.h"
#include "game/Buff/RecoveryBuff.h"
#include "game/Configs/Units/UnitTemplateConfig.h"
#include "game/Pool/PoolManager.h"
#include "game/Templates/EffectTemplates.h"
#include "game/Templates/TowerTemplateBuilder.h"
#include "game/Templates/UnitTemplateLibrary.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Unit.h"

namespace {

using Velto::Runeclash::Data::UnitKind;
using Velto::Runeclash::Data::UnitTemplateConfig;

// A field of two equal armies of one unit kind, wholly set up by its constructor: pool emptied,
// towers made and paired, units created with their buffs, then the opening frames stepped. A
// caller that makes a new Field starts from the same setup each time.
struct Field {
    Field(int perSide, int buffs)
        : world(engine::WorldOptions{7}), units({bench::PlainUnit("Soldier", UnitKind::Melee, 1.5f)}) {
        // The pool is reached through static calls, so it outlives any one field. It is emptied
        // here and again in the destructor, so that nothing pooled passes from one world to the
        // next.
        PoolManager::ClearPool();
        world.Extension<engine::render::RenderSystem>().SetEnabled(false);
        engine::nav::NavigationSystem::Current().SetField({glm::vec2(-200.0f), glm::vec2(200.0f)});
        blue = &engine::Instantiate(TowerTemplateBuilder::Blue(), glm::vec3(0.0f, 0.0f, -60.0f),
                                    glm::quat(1, 0, 0, 0));
        red = &engine::Instantiate(TowerTemplateBuilder::Red(), glm::vec3(0.0f, 0.0f, 60.0f),
                                   glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        // Both towers must exist before either Init, since each is given the other.
        blue->Init(1000000, PlayerType::Blue, red, nullptr);
        red->Init(1000000, PlayerType::Red, blue, nullptr);
        blue->InitTowerViewer(0);
        red->InitTowerViewer(0);
        blue->SetIsCanRegisterUnits(true);
        red->SetIsCanRegisterUnits(true);
        // A fixed seed, and the buffs draw nothing from this generator, so the units get the same
        // places whether buffs is 0, 1 or 2.
        engine::Random random(11);
        for (int i = 0; i < perSide; ++i) {
            for (MainTower* side : {blue, red}) {
                const float sign = side == blue ? -1.0f : 1.0f;
                // Blue stands at z from -50 to -3 and red from 3 to 50, leaving a gap of at least
                // 6 between the armies, with the towers behind them at -60 and 60.
                const glm::vec3 at(random.Range(-40.0f, 40.0f), 0.0f, sign * random.Range(3.0f, 50.0f));
                Unit* unit = side->CreateUnit(units.Get("Soldier"), at, units.DefaultStats("Soldier"));
                if (buffs > 0 && unit != nullptr) {
                    // An empty reference gives the block no aura. Only buffs 2 passes the
                    // template, while the recovery below gets the same arguments in both cases.
                    const auto aura =
                        buffs > 1 ? EffectTemplates::Block() : engine::TemplateRef<ParticleController>();
                    unit->BuffReceiver()->Add(std::make_shared<Velto::BlockBuff>(
                        Velto::EBuff::Block, unit->Damagable(), 100000, aura));
                    unit->BuffReceiver()->Add(std::make_shared<Velto::RecoveryBuff>(
                        Velto::EBuff::Recovery, unit->Health(), 100000, 1.0f, EffectTemplates::Hit(),
                        &unit->transform()));
                }
            }
        }
        // 90 frames are 1.5 s of game time, stepped with the buffs already in place.
        world.StepFrames(90, 1.0f / 60.0f);
    }
    // The body runs before the members are destroyed, so the pool is emptied while the world still
    // exists.
    ~Field() { PoolManager::ClearPool(); }

    // Declared first, so that it is built before the unit templates and destroyed after them.
    engine::World world;
    UnitTemplateLibrary units;
    MainTower* blue = nullptr;
    MainTower* red = nullptr;
};

void BuffedBattleFrame(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    const int buffs = static_cast<int>(state.range(1));
    bench::StepFields(state, [&] { return std::make_unique<Field>(perSide, buffs); });
}

// Army size is the same throughout: case 1 less case 0 gives the cost of carrying the buffs, and
// case 2 less case 1 that of the aura.
BENCHMARK(BuffedBattleFrame)
    ->ArgNames({"per_side", "buffs"})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({500, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace
