// The simulator's speed: simulated game seconds per wall second, for whole battles of the first levels with
// the shipped balance (headless, fixed 60 frames a second of game time, no drawing).

#include <benchmark/benchmark.h>

#include <memory>

#include "game/Configs/BalanceLoader.h"
#include "game/Configs/GameBalance.h"
#include "game/Players/BattleSimulator.h"

namespace {

std::shared_ptr<Velto::Runeclash::Data::GameBalance> Balance() {
    static const auto balance =
        Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    return balance;
}

// One battle per iteration; only the battle itself is timed (not the start-up scenes).
void BM_SimulatedBattle(benchmark::State& state) {
    double gameSeconds = 0.0;
    double frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        BattleSimulator::Options options;
        options.level = static_cast<int>(state.range(0));
        options.dice = {1, 2};
        options.seed = 1;
        options.recordEvents = false;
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
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames_per_wall_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SimulatedBattle)
    ->Arg(0)
    ->Arg(4)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
