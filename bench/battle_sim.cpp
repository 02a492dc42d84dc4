// The simulator's speed: simulated game seconds per wall second for whole battles with the shipped balance
// (headless, fixed 60 frames a second of game time), at levels 1, 10, 20 and 36, with a new player's die and
// with all five dice at level 12. BM_SimulatedBattle times the battle alone; BM_SimulatorRun times what one
// simulator run costs inside the process: reading the balance, booting the game, the battle and the
// tear-down. Both report game_s_per_wall_s.
//
// Only options every version of the simulator knows are set here, so that the same file measures an older
// revision too (scripts/bench-compare.sh).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/Configs/BalanceLoader.h"
#include "game/Configs/GameBalance.h"
#include "game/Players/BattleSimulator.h"

namespace {

constexpr int kFiveDiceLevel = 12;

std::shared_ptr<Velto::Runeclash::Data::GameBalance> Balance() {
    static const auto balance =
        Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    return balance;
}

// range(0): the level counting from 1; range(1): 0 for a new player's die, 1 for five dice at level 12.
BattleSimulator::Options OptionsFor(const benchmark::State& state) {
    BattleSimulator::Options options;
    options.level = static_cast<int>(state.range(0)) - 1;
    if (state.range(1) != 0) {
        options.dice = {1, 2, 3, 4, 5};
        options.diceLevel = kFiveDiceLevel;
    } else {
        options.dice = {1};
    }
    options.seed = 1;
    options.recordEvents = false;
    options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";
    return options;
}

void Report(benchmark::State& state, double gameSeconds, double frames) {
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames_per_wall_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void BM_SimulatedBattle(benchmark::State& state) {
    double gameSeconds = 0.0;
    double frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        BattleSimulator::Options options = OptionsFor(state);
        options.balance = Balance();
        auto simulator = std::make_unique<BattleSimulator>(options);
        simulator->Start();
        state.ResumeTiming();

        const BattleSimulator::Result result = simulator->Play();

        state.PauseTiming();
        gameSeconds += result.gameSeconds;
        frames += result.frames;
        simulator.reset();
        state.ResumeTiming();
    }
    Report(state, gameSeconds, frames);
}

void BM_SimulatorRun(benchmark::State& state) {
    double gameSeconds = 0.0;
    double frames = 0.0;
    for (auto _ : state) {
        BattleSimulator::Result result;
        {
            BattleSimulator simulator(OptionsFor(state));
            result = simulator.Run();
        }
        gameSeconds += result.gameSeconds;
        frames += result.frames;
    }
    Report(state, gameSeconds, frames);
}

void Cases(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"level", "five_dice"});
    for (const int dice : {0, 1}) {
        for (const int level : {1, 10, 20, 36}) {
            bench->Args({level, dice});
        }
    }
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
}

BENCHMARK(BM_SimulatedBattle)->Apply(Cases);
BENCHMARK(BM_SimulatorRun)->Apply(Cases);

}  // namespace
