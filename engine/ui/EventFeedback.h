#pragma once

#include <functional>
#include <utility>

#include "engine/ui/Feedback.h"

namespace engine::ui {

// Calls a bound function once per run of its player, when its delay has passed (at once for no delay, and
// when the player jumps to its end without having called it: a disabled or inactive player). It writes
// nothing, so Capture and Restore do nothing; its duration is not waited for. An exception from the
// function goes to whoever moved the player (Play, or the frame's Update, which reports it).
class EventFeedback final : public Feedback {
public:
    explicit EventFeedback(std::function<void()> onEvent = {}) : _onEvent(std::move(onEvent)) {
        duration = 0.0f;
    }

    void Bind(std::function<void()> onEvent) { _onEvent = std::move(onEvent); }

    void Capture() override {}
    void Apply(float) override {}
    void Restore() override {}
    void Trigger() override {
        if (_onEvent) {
            _onEvent();
        }
    }

private:
    std::function<void()> _onEvent;
};

}  // namespace engine::ui
