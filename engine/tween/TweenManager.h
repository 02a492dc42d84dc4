#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class World;
}

namespace engine::tween {

// Runs every tween of a world: made on first use as the world's extension, it steps the free tweens once a
// frame in the Tweens step (after task continuations, before LateUpdate), each by the frame's game dt or, for
// real-time tweens, its real dt. Tweens made before that step advance in the same frame; tweens made during
// it (from a tween's callback) first advance on the next frame. Tweens advance in the order they were made.
class TweenManager {
public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current world's manager (throws std::logic_error when there is no world).
    static TweenManager& Current();

    // Takes a new tween into the frame loop.
    Tween Add(std::shared_ptr<TweenCore> core);
    Sequence CreateSequence();

    // The Tweens step; called by the frame loop, or by hand in tests.
    void Update(float gameDt, float realDt);

    // Kills every tween whose target is `target`, also the parts of sequences; returns how many.
    template <class T>
    int KillTweensOf(const T* target, bool complete = false) {
        return KillTweensOfKey(Tween::TargetKey(target), complete);
    }
    template <class T>
    bool IsTweening(const T* target) const {
        return IsTweeningKey(Tween::TargetKey(target));
    }
    // The same by target key (Tween::TargetKey).
    int KillTweensOfKey(const void* key, bool complete);
    // Whether a free tween or sequence (not a part of one) of that target has not ended.
    bool IsTweeningKey(const void* key) const;
    int KillAll(bool complete = false);
    // Free tweens and sequences that have not ended (parts of sequences not counted).
    int ActiveCount() const;

private:
    void MergeAdded();

    std::vector<std::shared_ptr<TweenCore>> _tweens;
    std::vector<std::shared_ptr<TweenCore>> _added;
    bool _updating = false;
};

}  // namespace engine::tween
