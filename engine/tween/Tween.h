#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class GameObject;
}

namespace engine::async {
template <class T>
class Task;
}

namespace engine::tween {

// A handle to a running tween (or sequence), cheap to copy. An empty handle is valid: it is not active and
// every call on it does nothing. Settings return the handle so they chain:
//
//     _tween = tween::ScaleTo(transform(), glm::vec3(1.0f), 0.5f).SetEase(Ease::OutBack).OnComplete(done);
//     ...
//     _tween.Kill();  // stops it where it is; `done` never runs
//
// Timing settings (ease, loops, delay, update mode) must be set before the tween's first update, which is the
// next Tweens step of the frame loop. Every tween runs in game time unless SetUpdate(true) makes it follow
// real (unscaled) time. Ends: a tween ends when it completes, when it is killed, when its link or the scene
// object it writes to is destroyed, or when its world goes away (no callbacks then).
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetEase(const AnimationCurve& curve);  // the curve maps progress 0..1 to eased progress
    // loops: -1 repeats forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before the first loop (only once, also with loops).
    Tween& SetDelay(float seconds);
    // true: real (unscaled) time, so the tween runs while the time scale is 0.
    Tween& SetUpdate(bool independentUpdate);
    // The end value is added to the start value (multiplied, for rotations).
    Tween& SetRelative(bool relative = true);
    // Dies (without completing) when the object is destroyed.
    Tween& SetLink(GameObject& owner);
    // What KillTweensOf(target) matches; value tweens of scene objects set it themselves.
    template <class T>
    Tween& SetTarget(const T* target) {
        if (_core) {
            _core->SetTarget(TargetKey(target));
        }
        return *this;
    }

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // Runs once when the tween ends, with whether it completed; at once when it has already ended. For
    // waiting code (several listeners may be added).
    Tween& AddEndListener(std::function<void(bool completed)> listener);

    // A task (include engine/async/Task.h) that succeeds when the tween completes and is canceled when it
    // ends otherwise (killed without completing, its link or target destroyed, its world gone), so a
    // coroutine waiting with `co_await tween.AsTask();` stops there rather than going on after its objects
    // died. Ends at once for an empty handle or an ended tween. Waiters resume at the next task-continuation
    // point.
    async::Task<void> AsTask() const;

    // Ends the tween. With complete it first jumps to its end (endless loops: the end of the current loop)
    // and runs its completion; without, it stays where it is and OnComplete never runs.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Not yet ended (it may still be waiting for its delay, or be paused).
    bool IsActive() const { return _core && !_core->finished(); }
    bool IsPlaying() const { return IsActive() && !_core->paused(); }
    bool IsComplete() const { return _core && _core->completed(); }
    bool IsStarted() const { return _core && _core->started(); }
    // One loop without the delay, or (includeLoops) the delay and every loop; infinite for endless loops.
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;
    int CompletedLoops() const;

    explicit operator bool() const { return _core != nullptr; }
    bool operator==(const Tween& other) const { return _core == other._core; }
    const std::shared_ptr<TweenCore>& Core() const { return _core; }

    // The key a target is stored under: the address of the whole object, whichever base class it is seen as.
    template <class T>
    static const void* TargetKey(const T* target) {
        if constexpr (std::is_polymorphic_v<T>) {
            return target ? dynamic_cast<const void*>(target) : nullptr;
        } else {
            return target;
        }
    }

protected:
    std::shared_ptr<TweenCore> _core;
};

}  // namespace engine::tween
