// Frame cost of the task scheduler, tweens and events: tasks that resume every frame, frame loops (the dice
// countdowns), tasks that sit in a long wait, running tweens, and handler dispatch.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/async/Async.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

engine::async::Task<> FrameLoop(engine::async::CancellationToken token, int& ticks) {
    try {
        while (true) {
            ++ticks;
            engine::async::Task<> frame = engine::async::NextFrame(token);
            co_await frame;
        }
    } catch (const engine::async::OperationCanceledException&) {
    }
}

engine::async::Task<> LongDelay(engine::async::CancellationToken token) {
    try {
        engine::async::Task<> delay = engine::async::Delay(1.0e6f, token);
        co_await delay;
    } catch (const engine::async::OperationCanceledException&) {
    }
}

// N tasks, each awaiting the next frame with a cancellation token, resumed once a frame.
void BM_FrameWithTasksResumedEachFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    engine::async::CancellationTokenSource source;
    int ticks = 0;
    for (int i = 0; i < count; ++i) {
        FrameLoop(source.Token(), ticks).Forget();
    }
    world.Step(kDt);
    for (auto _ : state) {
        world.Step(kDt);
    }
    benchmark::DoNotOptimize(ticks);
    source.CancelNow();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithTasksResumedEachFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// N frame loops (a step once a frame with no coroutine, as the dice countdowns run), beside the tasks above.
void BM_FrameWithFrameLoops(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    engine::World world;
    int ticks = 0;
    std::vector<engine::async::FrameLoop> loops(count);
    for (engine::async::FrameLoop& loop : loops) {
        loop.Start([&ticks] {
            ++ticks;
            return true;
        });
    }
    world.Step(kDt);
    for (auto _ : state) {
        world.Step(kDt);
    }
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_FrameWithFrameLoops)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// N tasks in a game-time delay that does not end during the run.
void BM_FrameWithTasksInALongDelay(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    engine::async::CancellationTokenSource source;
    for (int i = 0; i < count; ++i) {
        LongDelay(source.Token()).Forget();
    }
    world.Step(kDt);
    for (auto _ : state) {
        world.Step(kDt);
    }
    source.CancelNow();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithTasksInALongDelay)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// N value tweens looping for the whole run.
void BM_FrameWithRunningTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        engine::tween::ValueTo(0.0f, 1.0f, 2.0f, [&values, i](float v) {
            values[static_cast<std::size_t>(i)] = v;
        }).SetLoops(-1);
    }
    world.Step(kDt);
    for (auto _ : state) {
        world.Step(kDt);
    }
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// N value tweens still in a delay that does not end during the run: each frame only moves their clocks.
void BM_FrameWithDelayedTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    float sink = 0.0f;
    for (int i = 0; i < count; ++i) {
        engine::tween::ValueTo(0.0f, 1.0f, 2.0f, [&sink](float v) { sink += v; }).SetDelay(1.0e6f);
    }
    world.Step(kDt);
    for (auto _ : state) {
        world.Step(kDt);
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithDelayedTweens)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One dispatch of an event with N handlers that did not change.
void BM_EventDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Event<float> event;
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        event.Add([&sum](float v) { sum += v; });
    }
    for (auto _ : state) {
        event.Invoke(1.0f);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EventDispatch)->Arg(1)->Arg(8)->Arg(100);

}  // namespace
