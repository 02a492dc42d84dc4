// Start-up as a player waits for it, headless on the null back ends: from an empty world (the process is
// already running) through reading the balance, synthesising the sounds, building the project scope, the
// bootstrap scene and the game scene, to the end of the first frame that draws the first level's battle with
// its die placed on the board, with the default start-up settings (no splash hold). Process creation, the
// window and its GL context are not in it. BM_BootToFirstBattleFrameSoundsLater boots as the game command
// does, making the sounds only once the battle is on the screen.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TtfFontBackend.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Core/GameRunner.h"
#include "game/Sounds/SoundClipLibrary.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kMaxFrames = 600;

void BootToFirstBattleFrame(benchmark::State& state, bool soundsAtBoot) {
    // The texts laid out with the fonts the game's own main puts in.
    engine::render::FontLibrary::SetDefaultBackend(
        [] { return std::make_unique<engine::render::TtfFontBackend>(); });
    int frames = 0;
    for (auto _ : state) {
        GameRunner runner;
        engine::World& world = runner.World();
        GameRunner::Options options;
        options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";
        options.synthesiseSounds = soundsAtBoot;
        runner.Boot(options);
        frames = 0;
        // The battle starts late in a frame whose render phase then draws it.
        while (runner.BattlesStarted() == 0 && frames < kMaxFrames) {
            world.Step(kDt);
            ++frames;
        }
        auto* drawn = world.Extension<engine::render::RenderSystem>().nullBackend();
        if (runner.BattlesStarted() == 0 || drawn == nullptr || drawn->LastFrame().draws.empty()) {
            state.SkipWithError("the battle was not drawn");
            break;
        }
        benchmark::DoNotOptimize(drawn->LastFrame().draws.size());
    }
    state.counters["frames"] = frames;
}

void BM_BootToFirstBattleFrame(benchmark::State& state) {
    BootToFirstBattleFrame(state, true);
}
BENCHMARK(BM_BootToFirstBattleFrame)->Unit(benchmark::kMillisecond);

void BM_BootToFirstBattleFrameSoundsLater(benchmark::State& state) {
    BootToFirstBattleFrame(state, false);
}
BENCHMARK(BM_BootToFirstBattleFrameSoundsLater)->Unit(benchmark::kMillisecond);

// The part of start-up that makes the game's sounds.
void BM_SoundClipSynthesis(benchmark::State& state) {
    const auto balance =
        Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    int made = 0;
    for (auto _ : state) {
        engine::World world;
        made = Velto::Runeclash::Sounds::SoundClipLibrary::RegisterClips(balance->Sounds.get());
        benchmark::DoNotOptimize(made);
    }
    state.counters["clips"] = made;
}
BENCHMARK(BM_SoundClipSynthesis)->Unit(benchmark::kMillisecond);

}  // namespace
