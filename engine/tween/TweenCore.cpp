/*
 * Turns time into a loop index and a time inside that loop, then has the derived class show that
 * state. Advance adds a frame's dt for free tweens, GotoElapsed takes an absolute time for parts
 * of a sequence, and both end in WalkTo, which moves _loop and _local and fires the callbacks on
 * the way. This runs inside a BusyScope, so a Kill from such a callback is only noted and
 * SettleKill carries it out once the outermost scope has closed. Finish is the normal end and
 * reports to the listeners, while Abandon ends silently.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Easing.h"

namespace engine::tween {

TweenCore::TweenCore() = default;

TweenCore::~TweenCore() = default;

void TweenCore::SetEase(Ease ease, float overshoot) {
    _ease = ease;
    _overshoot = overshoot;
    // EaseValue prefers a curve over _ease, so an old curve must go or the new ease would have no
    // effect.
    _curve.reset();
}

void TweenCore::SetEase(const AnimationCurve& curve) {
    _curve = std::make_shared<const AnimationCurve>(curve);
}

void TweenCore::SetLoops(int loops, LoopType type) {
    // Zero loops become 1 and any negative count becomes -1, so LoopCount is at least 1.
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    _loopType = type;
}

void TweenCore::SetDelay(float seconds) {
    _delay = std::max(seconds, 0.0f);
}

void TweenCore::SetLink(Object& owner) {
    _link = Ref<Object>(owner);
    // Tells "no link was set" from "the link has died"; the empty Ref alone looks the same in both
    // cases, and TargetsAlive needs the difference.
    _hasLink = true;
}

void TweenCore::WatchTarget(Object& target) {
    _watched = Ref<Object>(target);
    _hasWatched = true;
}

void TweenCore::AddEndListener(EndListener listener) {
    if (!listener) {
        return;
    }
    if (_finished) {
        listener(_completed);
        return;
    }
    _endListeners.push_back(std::move(listener));
}

int TweenCore::completedLoops() const {
    // At the end _loop stays on the last index: after 3 loops it is 2, yet 3 loops are done.
    if (AtEnd()) {
        return LoopCount();
    }
    return _loop;
}

float TweenCore::FullDuration() const {
    if (IsEndless()) {
        return std::numeric_limits<float>::infinity();
    }
    return _delay + static_cast<float>(LoopCount()) * LoopDuration();
}

float TweenCore::Elapsed() const {
    if (!_started) {
        return _delayElapsed;
    }
    if (IsEndless()) {
        return _local;
    }
    return _delay + static_cast<float>(_loop) * LoopDuration() + _local;
}

void TweenCore::Advance(float dt) {
    if (_finished || _paused) {
        return;
    }
    dt = std::max(dt, 0.0f);
    // Still in its delay: only the clock moves (nothing runs, so there is nothing to settle).
    if (!_started) {
        const float waited = _delayElapsed + dt;
        if (waited < _delay) {
            _delayElapsed = waited;
            return;
        }
    }
    {
        BusyScope busy(*this);
        if (!_started) {
            _delayElapsed += dt;
            if (_delayElapsed < _delay) {
                return;
            }
            // Time left over after the delay goes into the first loop: with a delay of 1, 0.75
            // waited and a dt of 0.5, the loop starts 0.25 in.
            dt = _delayElapsed - _delay;
            _delayElapsed = _delay;
            Begin(true);
        }
        // OnStart may have killed the tween; then no value may be written.
        if (!KillPending()) {
            const float d = LoopDuration();
            int loop = _loop;
            float local = _local + dt;
            // Loops without length would divide by zero below. A finite tween goes straight to its
            // last loop, an endless one stays where it is.
            if (d <= 0.0f) {
                loop = IsEndless() ? _loop : LoopCount() - 1;
                local = 0.0f;
            } else {
                // Example with d = 2 and 3 loops: from loop 0 at 1.5, a dt of 3 gives local 4.5
                // and passed 2, so the tween lands in loop 2 at 0.5. A dt of 5 gives passed 3,
                // which reaches the count, and it stops at loop 2 with local 2.
                const float passed = std::floor(local / d);
                if (!IsEndless() && static_cast<float>(loop) + passed >= static_cast<float>(LoopCount())) {
                    loop = LoopCount() - 1;
                    local = d;
                } else if (passed > 0.0f) {
                    // Endless loops: very long steps wrap without walking every loop in between.
                    const float step = IsEndless() ? std::min(passed, 1024.0f) : passed;
                    loop += static_cast<int>(step);
                    local = passed == step ? local - step * d : std::fmod(local, d);
                    // Rounding in the subtraction may leave local a little outside the loop.
                    local = std::clamp(local, 0.0f, d);
                }
            }
            WalkTo(loop, local, true);
        }
    }
    SettleKill();
    // A part of a sequence stays unfinished after completing, because its parent may still rewind
    // it.
    if (!_finished && _completed && _parent == nullptr) {
        Finish(true);
    }
}

void TweenCore::GotoElapsed(float elapsed, bool fireCallbacks) {
    if (_finished) {
        return;
    }
    {
        BusyScope busy(*this);
        elapsed = std::clamp(elapsed, 0.0f, FullDuration());
        if (elapsed < _delay) {
            _delayElapsed = elapsed;
            // A part that never started has no start values yet, so there is nothing to rewind; a
            // started one goes back to the start of its first loop.
            if (_started) {
                WalkTo(0, 0.0f, fireCallbacks);
            }
        } else {
            _delayElapsed = _delay;
            if (!_started) {
                Begin(fireCallbacks);
            }
            if (!KillPending()) {
                const float d = LoopDuration();
                const float rest = elapsed - _delay;
                const int count = LoopCount();
                int loop = count - 1;
                float local = d;
                // The exact end belongs to the last loop, not to a new one: with 3 loops of 2
                // seconds, rest 4 is loop 2 at 0, but rest 6 is loop 2 at 2.
                if (d > 0.0f && rest < static_cast<float>(count) * d) {
                    loop = std::min(count - 1, static_cast<int>(std::floor(rest / d)));
                    local = std::clamp(rest - static_cast<float>(loop) * d, 0.0f, d);
                }
                WalkTo(loop, local, fireCallbacks);
            }
        }
    }
    SettleKill();
}

void TweenCore::Kill(bool complete) {
    if (_finished) {
        return;
    }
    if (_busy > 0) {
        _killRequested = true;
        // Once one caller has asked for completion, a later plain kill in the same callback does
        // not take it back.
        _killComplete = _killComplete || complete;
        return;
    }
    if (complete && !_completed) {
        CompleteNow();
    }
    Finish(_completed);
}

int TweenCore::KillTarget(const void* target, bool complete) {
    if (_finished || target == nullptr || _target != target) {
        return 0;
    }
    Kill(complete);
    // Counts as killed even when the kill is only noted because the tween is busy.
    return 1;
}

void TweenCore::Abandon() {
    if (_finished) {
        return;
    }
    _finished = true;
    _endListeners.clear();
    _onKill = nullptr;
    OnAbandon();
    _onStart = _onUpdate = _onStepComplete = _onComplete = nullptr;
}

void TweenCore::OnFinished(bool /*completed*/) {}

float TweenCore::EaseValue(float t) const {
    if (_curve) {
        return _curve->Evaluate(std::clamp(t, 0.0f, 1.0f));
    }
    return Easing::Evaluate(_ease, t, _overshoot);
}

void TweenCore::Fire(const Callback& callback) {
    if (callback && !_finished) {
        callback();
    }
}

void TweenCore::Finish(bool completed) {
    if (_finished) {
        return;
    }
    // Set before any callback runs, so a Kill from OnKill or a listener returns at once and a new
    // listener is called directly.
    _finished = true;
    _killRequested = false;
    OnFinished(completed);
    // Moved out first so that callbacks holding handles to this tween do not keep it alive in a cycle.
    Callback onKill = std::move(_onKill);
    std::vector<EndListener> listeners = std::move(_endListeners);
    _onKill = nullptr;
    _endListeners.clear();
    _onStart = _onUpdate = _onStepComplete = _onComplete = nullptr;
    if (onKill) {
        onKill();
    }
    for (EndListener& listener : listeners) {
        listener(completed);
    }
}

bool TweenCore::AtEnd() const {
    return _started && !IsEndless() && _loop >= LoopCount() - 1 && _local >= LoopDuration();
}

void TweenCore::Begin(bool fireCallbacks) {
    // Never cleared again, so start values are read once even if a sequence rewinds and replays
    // the tween. They are read before OnStart, whose changes therefore do not affect them.
    _started = true;
    OnFirstStart();
    if (fireCallbacks) {
        Fire(_onStart);
    }
}

void TweenCore::WalkTo(int targetLoop, float targetLocal, bool fireCallbacks) {
    const float d = LoopDuration();
    // An unchanged position counts as forward, so the value is applied again.
    const bool forward = targetLoop > _loop || (targetLoop == _loop && targetLocal >= _local);
    if (forward) {
        while (_loop < targetLoop) {
            // Path-dependent tweens show the end of each loop and the start of the next. Others
            // skip these values, but OnStepComplete still fires for each loop crossed: going from
            // loop 0 to loop 2 fires it twice, OnUpdate once.
            if (IsStateful()) {
                _local = d;
                ApplyLoop(_loop, d, fireCallbacks);
                if (KillPending()) {
                    return;
                }
            }
            if (fireCallbacks) {
                Fire(_onStepComplete);
                if (KillPending()) {
                    return;
                }
            }
            ++_loop;
            _local = 0.0f;
            if (IsStateful()) {
                ApplyLoop(_loop, 0.0f, false);
                if (KillPending()) {
                    return;
                }
            }
        }
        _local = targetLocal;
        ApplyLoop(_loop, _local, fireCallbacks);
        if (KillPending()) {
            return;
        }
        Fire(_onUpdate);
        if (KillPending()) {
            return;
        }
        // _completed keeps OnComplete from firing again while the tween rests at its end; moving
        // backwards clears it, so a replay can complete anew.
        if (!_completed && AtEnd()) {
            _completed = true;
            if (fireCallbacks) {
                Fire(_onStepComplete);
                if (KillPending()) {
                    return;
                }
                Fire(_onComplete);
            }
        }
        return;
    }
    // Backwards: only a parent sequence rewinds its parts; nothing but OnUpdate runs.
    _completed = false;
    while (_loop > targetLoop) {
        if (IsStateful()) {
            _local = 0.0f;
            ApplyLoop(_loop, 0.0f, false);
        }
        --_loop;
        _local = d;
        if (IsStateful()) {
            ApplyLoop(_loop, d, false);
        }
    }
    _local = targetLocal;
    ApplyLoop(_loop, _local, false);
    Fire(_onUpdate);
}

void TweenCore::CompleteNow() {
    {
        BusyScope busy(*this);
        if (_parent != nullptr) {
            GotoElapsed(FullDuration(), true);
        } else {
            if (!_started) {
                _delayElapsed = _delay;
                Begin(true);
            }
            if (!KillPending()) {
                WalkTo(IsEndless() ? _loop : LoopCount() - 1, LoopDuration(), true);
            }
            // Endless tweens never reach AtEnd; killing them with completion still completes them.
            if (!KillPending() && !_completed) {
                _completed = true;
                Fire(_onStepComplete);
                if (!KillPending()) {
                    Fire(_onComplete);
                }
            }
        }
    }
    SettleKill();
}

void TweenCore::SettleKill() {
    if (!_killRequested || _busy > 0 || _finished) {
        return;
    }
    // Cleared first, since KillPending would otherwise make CompleteNow skip the walk to the end.
    _killRequested = false;
    if (_killComplete && !_completed) {
        CompleteNow();
    }
    Finish(_completed);
}

}  // namespace engine::tween
