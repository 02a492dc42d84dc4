/*
 * Implements the handle as a thin layer over a shared TweenCore: settings, callbacks and controls
 * are forwarded to it, so copies of a handle all act on the same tween. An empty handle skips the
 * call, and its queries return zero. AsTask is the one method with logic of its own, turning the
 * tween's end into a task result.
 */
#include "engine/tween/Tween.h"

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"

namespace engine::tween {

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (_core) {
        _core->SetEase(ease, overshoot);
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (_core) {
        _core->SetEase(curve);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core) {
        _core->SetLoops(loops, type);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_core) {
        _core->SetDelay(seconds);
    }
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
    if (_core) {
        _core->SetIndependentUpdate(independentUpdate);
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (_core) {
        _core->SetRelative(relative);
    }
    return *this;
}

Tween& Tween::SetLink(GameObject& owner) {
    if (_core) {
        _core->SetLink(owner);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (_core) {
        _core->SetOnStart(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core) {
        _core->SetOnUpdate(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (_core) {
        _core->SetOnStepComplete(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) {
        _core->SetOnComplete(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core) {
        _core->SetOnKill(std::move(callback));
    }
    return *this;
}

// On an empty handle the listener is dropped and never runs, so waiting code has to treat that
// case itself, as AsTask does.
Tween& Tween::AddEndListener(std::function<void(bool completed)> listener) {
    if (_core) {
        _core->AddEndListener(std::move(listener));
    }
    return *this;
}

async::Task<void> Tween::AsTask() const {
    // With no tween to wait for, the task counts as succeeded, not canceled, so a coroutine
    // awaiting an empty handle simply goes on.
    if (!_core) {
        return async::Task<void>::CompletedTask();
    }
    // A tween that has already ended is answered from its final state, without registering a
    // listener.
    if (_core->finished()) {
        return _core->completed() ? async::Task<void>::CompletedTask() : async::Task<void>::FromCanceled();
    }
    async::TaskCompletionSource<> source;
    // The listener holds its own copy of the source, because the local one is gone when this
    // method returns, long before the tween may end. It is mutable because a lambda's captures are
    // otherwise const.
    _core->AddEndListener([source](bool completed) mutable {
        if (completed) {
            source.TrySetResult();
        } else {
            source.TrySetCanceled();
        }
    });
    return source.GetTask();
}

void Tween::Kill(bool complete) {
    if (_core) {
        _core->Kill(complete);
    }
}

// Only sets a flag on the core: a paused tween has not ended, so IsActive stays true and tasks
// from AsTask remain pending until it completes or is killed.
void Tween::Pause() {
    if (_core) {
        _core->SetPaused(true);
    }
}

void Tween::Play() {
    if (_core) {
        _core->SetPaused(false);
    }
}

float Tween::Duration(bool includeLoops) const {
    if (!_core) {
        return 0.0f;
    }
    // For a loop of 0.5 s played three times after a delay of 1 s, this gives 2.5 with loops and
    // 0.5 without.
    return includeLoops ? _core->FullDuration() : _core->LoopDuration();
}

float Tween::Elapsed() const {
    return _core ? _core->Elapsed() : 0.0f;
}

int Tween::CompletedLoops() const {
    return _core ? _core->completedLoops() : 0;
}

}  // namespace engine::tween
