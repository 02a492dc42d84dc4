// The cost of the input step of a frame with the game's action set enabled: with no device at all (a headless
// battle), and with a keyboard and mouse that send an event every frame.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "game/Core/InputSystem/PlayerInput.h"

namespace {

void BM_InputWithoutDevices(benchmark::State& state) {
    engine::World world;
    PlayerInput input;
    input.Enable();
    auto& system = engine::input::InputSystem::Current();
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        system.Update();
    }
}
BENCHMARK(BM_InputWithoutDevices);

void BM_InputWithKeyboardAndMouse(benchmark::State& state) {
    engine::World world;
    PlayerInput input;
    input.Enable();
    auto& system = engine::input::InputSystem::Current();
    world.Step(1.0f / 60.0f);
    bool down = false;
    float x = 0.0f;
    for (auto _ : state) {
        down = !down;
        x += 1.0f;
        system.QueueEvent(engine::input::InputEvent::KeyEvent(engine::input::Key::W, down, "w"));
        system.QueueMouseMove({x, 10.0f});
        system.Update();
    }
}
BENCHMARK(BM_InputWithKeyboardAndMouse);

}  // namespace
