/*
 * Presses the wanted revive button after a delay, as a small state machine kept in _seenFrame: -1
 * means not yet seen, and a frame number is the start of the wait. While the tower is down, Update
 * looks at the UI listing now and then, notes the first sight, and after the wait looks again and
 * presses what it finds.
 */
#include "game/Core/RevivePresser.h"

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/Templates/RevivePanelTemplateBuilder.h"
#include "game/Tower/MainTower.h"
#include "game/UI/UiListing.h"
#include "game/Unit/Interfaces/IHealth.h"

std::optional<RevivePresser::Mode> RevivePresser::ParseMode(std::string_view text) {
    if (text == "take") {
        return Mode::Take;
    }
    if (text == "decline") {
        return Mode::Decline;
    }
    if (text == "wait") {
        return Mode::Wait;
    }
    return std::nullopt;
}

RevivePresser::RevivePresser(engine::World& world, MainTower& playerTower, Mode mode)
    : _world(world), _tower(&playerTower), _mode(mode) {}

void RevivePresser::Update() {
    MainTower* tower = _tower.Get();
    if (_mode == Mode::Wait || tower == nullptr || tower->Health() == nullptr || !tower->Health()->IsDie()) {
        _seenFrame = -1;
        return;
    }
    const int frame = engine::Time::frameCount();
    // Before the first sight only frames divisible by 15 go on; after it, a sight at frame 300
    // holds everything back until frame 390.
    if (_seenFrame >= 0 ? frame - _seenFrame < kAnswerFrames : frame % kLookFrames != 0) {
        return;
    }
    auto* ui = _world.TryExtension<engine::ui::UiSystem>();
    if (ui == nullptr) {
        return;
    }
    const std::string wanted = _mode == Mode::Take ? RevivePanelTemplateBuilder::kReviveButtonName
                                                   : RevivePanelTemplateBuilder::kCloseButtonName;
    const std::vector<Velto::Runeclash::UI::UiListing::Entry> entries =
        Velto::Runeclash::UI::UiListing::Collect(*ui);
    const Velto::Runeclash::UI::UiListing::Entry* target = nullptr;
    for (const auto& entry : entries) {
        if (entry.screen == "Revive" && entry.element.interactable && entry.element.name == wanted) {
            // Without a break the last match wins. The pointer stays valid because entries is not
            // changed afterwards.
            target = &entry;
        }
    }
    if (target == nullptr) {
        _seenFrame = -1;  // not shown, or answered
        return;
    }
    if (_seenFrame < 0) {
        _seenFrame = frame;
        return;
    }
    // The listing is in window pixels from the top left; the event system takes screen pixels from the
    // lower left, and here the window is the screen.
    const engine::render::Rect& r = target->element.window;
    // A 100 by 40 rectangle at (200, 300) on a screen 1080 high gives the point (250, 760).
    const glm::vec2 point{r.x + r.width * 0.5f, ui->screenSize().y - (r.y + r.height * 0.5f)};
    ++_presses;
    // Cleared at the press, so a button that is still listed must be seen afresh and waited for
    // again before another press.
    _seenFrame = -1;
    auto& events = _world.Extension<engine::ui::EventSystem>();
    events.PointerDown(point, kPointerId);
    events.PointerUp(point, kPointerId);
}
