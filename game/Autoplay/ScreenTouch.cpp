/*
 * Turns one rectangle into a two-part touch: Tap queues Began at its centre and starts a frame
 * count, and Update queues Ended at the same stored point when the count runs out.
 */
#include "game/Autoplay/ScreenTouch.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchPhase.h"
#include "engine/ui/UiSystem.h"

ScreenTouch::ScreenTouch(engine::World& world) : _world(world) {}

bool ScreenTouch::Tap(const engine::render::Rect& windowRect) {
    auto* input = _world.TryExtension<engine::input::InputSystem>();
    auto* ui = _world.TryExtension<engine::ui::UiSystem>();
    if (Down() || input == nullptr || ui == nullptr) {
        return false;
    }
    // The listing counts from the top left; touches from the lower left.
    _point = {windowRect.x + windowRect.width * 0.5f,
              ui->screenSize().y - (windowRect.y + windowRect.height * 0.5f)};
    input->QueueTouch(kFingerId, engine::input::TouchPhase::Began, _point);
    _framesLeft = kHoldFrames;
    return true;
}

void ScreenTouch::Update() {
    // An idle finger stops at the first test, so the count stays at zero; after a tap the first
    // call leaves 1, the second reaches 0 and lifts.
    if (_framesLeft <= 0 || --_framesLeft > 0) {
        return;
    }
    if (auto* input = _world.TryExtension<engine::input::InputSystem>()) {
        input->QueueTouch(kFingerId, engine::input::TouchPhase::Ended, _point);
    }
}
