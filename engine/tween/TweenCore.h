#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine::tween {

class SequenceCore;

// The state and clock shared by every tween and sequence. Game code holds Tween and Sequence handles; this is
// what they point at (owned jointly by the handles, the TweenManager and a parent sequence).
//
// Timing: an optional delay (only before the first loop), then `loops` loops of LoopDuration() each (-1 loops
// repeat forever; inside a sequence they count as 1). Start values are read when the delay has passed.
// Callbacks: OnStart once when the delay has passed, OnUpdate after every change of the value, OnStepComplete
// at the end of every loop, OnComplete when the last loop ends, OnKill when the tween ends for any reason
// (after OnComplete when it completed). A killed tween runs no OnComplete unless killed with complete = true,
// which first moves it to its end. A tween killed from its own callbacks stops once that callback returns.
class TweenCore {
public:
    using Callback = std::function<void()>;
    using EndListener = std::function<void(bool completed)>;

    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings (take effect when set before the tween starts).
    void SetEase(Ease ease, float overshoot);
    void SetEase(const AnimationCurve& curve);
    void SetLoops(int loops, LoopType type);
    void SetDelay(float seconds);
    void SetIndependentUpdate(bool independent) { _independent = independent; }
    void SetRelative(bool relative) { _relative = relative; }
    void SetLink(Object& owner);
    // What KillTweensOf matches; the object address (see TweenManager::KillTweensOf).
    void SetTarget(const void* target) { _target = target; }
    // A scene object the tween writes to: the tween is killed (without completing) when it is destroyed.
    void WatchTarget(Object& target);

    void SetOnStart(Callback callback) { _onStart = std::move(callback); }
    void SetOnUpdate(Callback callback) { _onUpdate = std::move(callback); }
    void SetOnStepComplete(Callback callback) { _onStepComplete = std::move(callback); }
    void SetOnComplete(Callback callback) { _onComplete = std::move(callback); }
    void SetOnKill(Callback callback) { _onKill = std::move(callback); }
    // Runs once when the tween ends (completed or killed); at once when it has already ended.
    void AddEndListener(EndListener listener);

    void SetPaused(bool paused) { _paused = paused; }

    // Queries
    Ease ease() const { return _ease; }
    float overshoot() const { return _overshoot; }
    int loops() const { return _loops; }
    LoopType loopType() const { return _loopType; }
    float delay() const { return _delay; }
    bool independentUpdate() const { return _independent; }
    bool relative() const { return _relative; }
    const void* target() const { return _target; }
    bool paused() const { return _paused; }
    // Completed or killed: the tween does nothing more.
    bool finished() const { return _finished; }
    bool completed() const { return _completed; }
    bool started() const { return _started; }
    // Loops finished so far.
    int completedLoops() const;
    SequenceCore* parent() const { return _parent; }
    // The link and the watched target are still alive (inline: the manager asks it of every tween each
    // frame).
    bool TargetsAlive() const { return (!_hasLink || _link) && (!_hasWatched || _watched); }

    // Length of one loop, without the delay.
    virtual float LoopDuration() const = 0;
    // Delay plus every loop (infinite for endless loops outside a sequence).
    float FullDuration() const;
    // Time played so far, delay included (for endless loops, within the current loop).
    float Elapsed() const;

    // Driving. Advance moves a free tween on by dt (the TweenManager's step); GotoElapsed puts a tween that
    // sits in a sequence at a time from its slot's start. Kill ends the tween (see above).
    void Advance(float dt);
    void GotoElapsed(float elapsed, bool fireCallbacks);
    void Kill(bool complete);
    // Kills the tween when it matches target, or the parts of a sequence that do; returns how many.
    virtual int KillTarget(const void* target, bool complete);
    // Ends the tween without any callback (its world is going away).
    void Abandon();

protected:
    // Reads the start values (first start only).
    virtual void OnFirstStart() {}
    // Shows the state at `local` seconds into loop `loop`.
    virtual void ApplyLoop(int loop, float local, bool fireCallbacks) = 0;
    // Whether ApplyLoop depends on the path taken (sequences), so every loop boundary must be visited.
    virtual bool IsStateful() const { return false; }
    virtual void OnFinished(bool completed);
    // Abandon's counterpart of OnFinished: must run no callback.
    virtual void OnAbandon() { OnFinished(false); }

    // Eased progress for a raw progress in [0, 1].
    float EaseValue(float t) const;
    bool IsBackwardLoop(int loop) const { return _loopType == LoopType::Yoyo && (loop % 2) != 0; }
    bool KillPending() const { return _killRequested || _finished; }
    void Fire(const Callback& callback);
    void SetParent(SequenceCore* parent) { _parent = parent; }
    void Finish(bool completed);

private:
    friend class SequenceCore;

    struct BusyScope {
        explicit BusyScope(TweenCore& core) : self(core) { ++self._busy; }
        ~BusyScope() { --self._busy; }
        TweenCore& self;
    };

    bool IsEndless() const { return _loops < 0 && _parent == nullptr; }
    int LoopCount() const { return _loops < 0 ? 1 : _loops; }
    bool AtEnd() const;
    void Begin(bool fireCallbacks);
    void WalkTo(int targetLoop, float targetLocal, bool fireCallbacks);
    void CompleteNow();
    void SettleKill();

    Ease _ease = kDefaultEase;
    float _overshoot = kDefaultOvershoot;
    std::shared_ptr<const AnimationCurve> _curve;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    float _delay = 0.0f;
    bool _independent = false;
    bool _relative = false;
    bool _paused = false;
    const void* _target = nullptr;
    Ref<Object> _link;
    bool _hasLink = false;
    Ref<Object> _watched;
    bool _hasWatched = false;

    Callback _onStart;
    Callback _onUpdate;
    Callback _onStepComplete;
    Callback _onComplete;
    Callback _onKill;
    std::vector<EndListener> _endListeners;

    SequenceCore* _parent = nullptr;
    float _delayElapsed = 0.0f;
    int _loop = 0;
    float _local = 0.0f;
    bool _started = false;
    bool _completed = false;
    bool _finished = false;
    bool _killRequested = false;
    bool _killComplete = false;
    int _busy = 0;
};

}  // namespace engine::tween
