// The cost of a battle frame per unit with the unit skills on, headless as the simulator plays, 300 units a
// side (two thirds melee, a third ranged): skills 0, none; 1, every unit skill of the shipped catalogue at
// level 5 on every unit its template may carry (the shipped unit templates' lists). BM_SimulatedBattle
// plays the shipped level 20 with five dice at level 12 and every unit skill selected, and reports the
// simulator's game seconds per wall second.
#include <functional>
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
#include "game/Buff/IBuffable.h"
#include "game/Buff/RecoveryBuff.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/Units/UnitTemplateConfig.h"
#include "game/Players/BattleSimulator.h"
#include "game/Pool/PoolManager.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillCollectionConfig.h"
#include "game/Skills/SkillConfigs/DefendersShieldSkillConfig.h"
#include "game/Skills/SkillConfigs/DoubleStrikeSkillConfig.h"
#include "game/Skills/SkillConfigs/HeroResolveSkillConfig.h"
#include "game/Skills/SkillConfigs/KamikadzeSkillConfig.h"
#include "game/Skills/SkillConfigs/MassExpertiseSkillConfig.h"
#include "game/Skills/SkillConfigs/MultiShotSkillConfig.h"
#include "game/Skills/SkillConfigs/PiercingShotSkillConfig.h"
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"
#include "game/Skills/SkillConfigs/RegenerationSkillConfig.h"
#include "game/Skills/SkillConfigs/ReviveSkillConfig.h"
#include "game/Skills/SkillConfigs/RighteousFurySkillConfig.h"
#include "game/Skills/SkillConfigs/SecondWindSkillConfig.h"
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"
#include "game/Skills/SkillConfigs/SniperFocusSkillConfig.h"
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"
#include "game/Templates/TowerTemplateBuilder.h"
#include "game/Templates/UnitTemplateLibrary.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Behavior/DefendersShieldBehaviour.h"
#include "game/Unit/Behavior/DoubleStrikeBehaviour.h"
#include "game/Unit/Behavior/HeroResolveBehaviour.h"
#include "game/Unit/Behavior/KamikadzeBehaviour.h"
#include "game/Unit/Behavior/MassExpertiseBehaviour.h"
#include "game/Unit/Behavior/MultiShotBehaviour.h"
#include "game/Unit/Behavior/PiercingShotBehaviour.h"
#include "game/Unit/Behavior/PoisonMasteryBehaviour.h"
#include "game/Unit/Behavior/ReviveBehaviour.h"
#include "game/Unit/Behavior/RighteousFuryBehaviour.h"
#include "game/Unit/Behavior/SecondWindBehaviour.h"
#include "game/Unit/Behavior/ShieldWallBehaviour.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Behavior/SniperFocusBehaviour.h"
#include "game/Unit/Behavior/StunChanceBehaviour.h"
#include "game/Unit/Unit.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace {

using Velto::Runeclash::Data::UnitKind;
using Velto::Runeclash::Data::UnitTemplateConfig;

// The catalogue is read on the first call and kept in a function-local static until the program
// ends. MaxedSkill relies on that: it stores plain references to configs inside this object.
std::shared_ptr<Velto::Runeclash::Data::GameBalance> Balance() {
    static const auto balance =
        Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    return balance;
}

// One-based positions in the skill catalogue: Select subtracts one to index Spells(), while
// BM_SimulatedBattle casts the same numbers to SkillType. The 15 entries match in number the 15
// config classes that MaxedSkill tests for, so a new entry also needs a branch there, or its wraps
// do nothing.
const std::vector<int>& UnitSkillTypes() {
    static const std::vector<int> types = {10, 11, 14, 15, 17, 18, 25, 26, 27, 31, 33, 46, 47, 48, 49};
    return types;
}

// Starts from the bench's plain unit and replaces only its skill list, so name, kind and reach
// stay as the caller gave them.
UnitTemplateConfig Config(const std::string& name, UnitKind kind, float reach) {
    UnitTemplateConfig config = bench::PlainUnit(name, kind, reach);
    // The shipped templates' lists: melee and ranged units carry different attack skills.
    for (const auto& shipped : Balance()->UnitTemplates) {
        // The first shipped template of the same kind with a non-empty list wins. When none
        // matches, the plain unit keeps whatever list it came with.
        if (shipped.Kind == kind && !shipped.SkillsType.empty()) {
            config.SkillsType = shipped.SkillsType;
            break;
        }
    }
    return config;
}

// One battlefield with two towers and their units, built completely by the constructor. The towers
// receive the address of `selected`, so a Field has to stay where it was built; the benchmark
// holds it through a unique_ptr.
struct Field {
    Field(int perSide, bool skills)
        : world(engine::WorldOptions{7}),
          units({Config("Soldier", UnitKind::Melee, 1.5f), Config("Archer", UnitKind::Range, 8.0f)}),
          bus(std::make_shared<Velto::GlobalGameEventBus>()),
          selected(bus) {
        // The pool is static and outlives a single Field, so it is emptied before this world
        // creates anything.
        PoolManager::ClearPool();
        world.Extension<engine::render::RenderSystem>().SetEnabled(false);
        // The area runs from -200 to 200 on both axes, which takes in the towers at z -60 and 60
        // and all the spawn points below.
        engine::nav::NavigationSystem::Current().SetField({glm::vec2(-200.0f), glm::vec2(200.0f)});
        // Runs before the towers exist, so both are initialised with a skill set that is already
        // filled.
        if (skills) {
            Select();
        }
        // Both towers are created before either Init, because each Init is handed a pointer to the
        // opposing tower.
        blue = &engine::Instantiate(TowerTemplateBuilder::Blue(), glm::vec3(0.0f, 0.0f, -60.0f),
                                    glm::quat(1, 0, 0, 0));
        red = &engine::Instantiate(TowerTemplateBuilder::Red(), glm::vec3(0.0f, 0.0f, 60.0f),
                                   glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        blue->Init(1000000, PlayerType::Blue, red, &selected);
        red->Init(1000000, PlayerType::Red, blue, &selected);
        blue->InitTowerViewer(0);
        red->InitTowerViewer(0);
        blue->SetIsCanRegisterUnits(true);
        red->SetIsCanRegisterUnits(true);
        // The fixed seed gives every Field of the same size the same spawn points. The draws do
        // not depend on `skills`, so the runs with and without skills start from the same layout.
        engine::Random random(11);
        for (int i = 0; i < perSide; ++i) {
            // The sides take turns, so units are created alternately for blue and red and not one
            // whole army after the other.
            for (MainTower* side : {blue, red}) {
                const float sign = side == blue ? -1.0f : 1.0f;
                // The sign keeps the sides apart: blue lands between z -50 and -3, red between 3
                // and 50, which leaves a gap of at least 6 units at the start.
                const glm::vec3 at(random.Range(-40.0f, 40.0f), 0.0f, sign * random.Range(3.0f, 50.0f));
                // Every third unit is an archer: with 300 a side, i = 2, 5, ... 299 gives 100
                // archers and 200 soldiers.
                const std::string name = i % 3 == 2 ? "Archer" : "Soldier";
                side->CreateUnit(units.Get(name), at, units.DefaultStats(name));
            }
        }
        // 90 frames of 1/60 s make 1.5 s of game time, so a Field is already past its opening
        // frames when the constructor returns.
        world.StepFrames(90, 1.0f / 60.0f);
    }
    // The destructor body runs before the members are destroyed, so the pool is emptied while the
    // world still exists.
    ~Field() { PoolManager::ClearPool(); }

    // Every unit skill of the catalogue, opened and at level 5, selected for both towers.
    void Select();

    // Member order matters: the world is built first and destroyed last, after the templates, the
    // bus and the skills, and `bus` has to come before `selected`, which is constructed from it.
    engine::World world;
    UnitTemplateLibrary units;
    std::shared_ptr<Velto::GlobalGameEventBus> bus;
    Velto::Velto_Runeclash::Skills::SelectedSkillsManager selected;
    // Plain pointers to the instantiated towers; Field does not delete them.
    MainTower* blue = nullptr;
    MainTower* red = nullptr;
};

namespace Sk = Velto::Velto_Runeclash::Skills;
namespace AssetConfigs = Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs;
namespace Attack = Velto::Velto_Runeclash::Scripts::Unit::Behavior;
namespace Assets = Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior;

// A catalogue skill at level 5 whose wraps build the skill's own behaviour, as the skill class does (the
// skill classes read their level from the ownership services, which a bare field does not have).
class MaxedSkill final : public Sk::ISkill {
public:
    // Only a reference is kept, so the config must outlive the skill. Select passes entries of the
    // static Balance(), which do.
    explicit MaxedSkill(const Sk::SkillConfigBase& config) : _config(config) {}

    const std::string& UId() const override { return _config.UId(); }
    const Sk::SkillConfigBase& SkillConfig() const override { return _config; }
    // Picks the behaviour by the config's dynamic type. A skill that works on damage or as a
    // passive buff matches nothing here and hands the action back unwrapped, so every selected
    // skill can be asked for every kind of wrap.
    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> a,
                                                    ComponentContainer c) override {
        const float v = _config.GetValue(5);
        if (auto* k = dynamic_cast<const Sk::DoubleStrikeSkillConfig*>(&_config))
            return std::make_shared<Assets::DoubleStrikeBehaviour>(a, c, *k, v);
        if (auto* k = dynamic_cast<const AssetConfigs::HeroResolveSkillConfig*>(&_config))
            return std::make_shared<Assets::HeroResolveBehaviour>(a, c, *k, v);
        if (auto* k = dynamic_cast<const Sk::MassExpertiseSkillConfig*>(&_config))
            return std::make_shared<Assets::MassExpertiseBehaviour>(a, c, *k, v);
        if (auto* k = dynamic_cast<const Sk::MultiShotSkillConfig*>(&_config))
            return std::make_shared<Attack::MultiShotBehaviour>(a, c, *k, v);
        if (auto* k = dynamic_cast<const Sk::PiercingShotSkillConfig*>(&_config))
            return std::make_shared<Attack::PiercingShotBehaviour>(a, c, *k, v);
        if (auto* k = dynamic_cast<const Sk::SniperFocusSkillConfig*>(&_config))
            return std::make_shared<Attack::SniperFocusBehaviour>(a, c, *k, v);
        if (auto* k = dynamic_cast<const Sk::PoisonMasterySkillConfig*>(&_config))
            return std::make_shared<Attack::PoisonMasteryBehaviour>(a, c, *k, v);
        if (auto* k = dynamic_cast<const Sk::StunChanceSkillConfig*>(&_config))
            return std::make_shared<Attack::StunChanceBehaviour>(a, c, *k, v);
        return a;
    }
    // The counterpart of WrapAction for skills that act on incoming damage or death; the other
    // skills return the damagable as it came.
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> d, ComponentContainer c) override {
        const float v = _config.GetValue(5);
        if (auto* k = dynamic_cast<const Sk::ShieldWallSkillConfig*>(&_config))
            return std::make_shared<UnitSystem::ShieldWallBehaviour>(d, c, *k, v, nullptr);
        if (auto* k = dynamic_cast<const Sk::DefendersShieldSkillConfig*>(&_config))
            return Assets::DefendersShieldBehaviour::Create(d, c, *k, v);
        if (auto* k = dynamic_cast<const AssetConfigs::RighteousFurySkillConfig*>(&_config))
            return std::make_shared<Assets::RighteousFuryBehaviour>(d, c, *k, v);
        if (auto* k = dynamic_cast<const Sk::KamikadzeSkillConfig*>(&_config))
            return std::make_shared<UnitSystem::KamikadzeBehaviour>(d, c, *k, v);
        if (auto* k = dynamic_cast<const Sk::SecondWindSkillConfig*>(&_config))
            return std::make_shared<UnitSystem::SecondWindBehaviour>(d, c, *k, v);
        if (auto* k = dynamic_cast<const Sk::ReviveSkillConfig*>(&_config))
            return std::make_shared<UnitSystem::ReviveBehaviour>(d, c, *k, v);
        return d;
    }
    // Regeneration wraps nothing: it adds a recovery buff straight to the unit's buff receiver.
    // For any other config this does nothing.
    void WrapPassiveBuff(ComponentContainer c) override {
        if (auto* k = dynamic_cast<const AssetConfigs::RegenerationSkillConfig*>(&_config)) {
            c.BuffReceiver->Add(std::make_shared<Velto::RecoveryBuff>(
                Velto::EBuff::Recovery, c.Health, 1000, _config.GetValue(5),
                UnitSystem::SkillBehaviourTools::Effect(k->Vfx), c.TransformUnit));
        }
    }
    // Has to agree with the GetValue(5) calls in the wraps, which use the literal and not this
    // method.
    int Level() const override { return 5; }
    void IncreaseLevel() override {}
    // The same event object also serves OpenedEvent. This class never raises it, since the level
    // is fixed and the skill counts as open from the start.
    engine::Event<>& LevelIncreasedEvent() override { return _event; }
    bool IsOpen() const override { return true; }
    engine::Event<>& OpenedEvent() override { return _event; }
    void Open() override {}

private:
    const Sk::SkillConfigBase& _config;
    engine::Event<> _event;
};

// Defined outside the class because it needs MaxedSkill, which is declared after Field. Type 10
// reads Spells()[9], and the highest type, 49, needs a catalogue of at least 49 entries.
void Field::Select() {
    for (const int type : UnitSkillTypes()) {
        selected.AddSkill(std::make_shared<MaxedSkill>(
            *Balance()->SkillCollection->Spells()[static_cast<std::size_t>(type - 1)]));
    }
}

void UnitSkillsBattleFrame(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    const bool skills = state.range(1) != 0;
    // Passes a factory and not a finished Field, so StepFields can build fresh fields itself, each
    // with the same starting layout.
    bench::StepFields(state, [&] { return std::make_unique<Field>(perSide, skills); });
}

// The two runs differ only in the skills flag, so the gap between their times is what the skills
// cost for 600 units.
BENCHMARK(UnitSkillsBattleFrame)
    ->ArgNames({"per_side", "skills"})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Unit(benchmark::kMillisecond);

// Each iteration plays one whole battle on a new simulator. Only Play is timed; setup and teardown
// fall in the paused stretches.
void BM_SimulatedBattle(benchmark::State& state) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        BattleSimulator::Options options;
        // Counted from zero, so 19 selects level 20.
        options.level = 19;
        options.dice = {1, 2, 3, 4, 5};
        options.diceLevel = 12;
        options.seed = 1;
        options.recordEvents = false;
        options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";
        // Shares the catalogue already loaded. If this is the first use, the load still falls in
        // the paused stretch.
        options.balance = Balance();
        if (state.range(0) != 0) {
            for (const int type : UnitSkillTypes()) {
                options.selectSkills.push_back(
                    {static_cast<Velto::Velto_Runeclash::Skills::SkillType>(type), 5});
            }
        }
        auto simulator = std::make_unique<BattleSimulator>(options);
        simulator->Start();
        state.ResumeTiming();
        gameSeconds += simulator->Play().gameSeconds;
        state.PauseTiming();
        // Destroyed by hand while the clock is paused; left to the end of the loop body, the
        // teardown would be timed.
        simulator.reset();
        state.ResumeTiming();
    }
    // kIsRate divides the sum by the measured time: 600 game seconds played in 3 timed seconds
    // report 200. UseRealTime below makes that wall time and not CPU time.
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SimulatedBattle)
    ->ArgNames({"unit_skills"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
