#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween {

// A timeline of tweens and callbacks, itself a tween (it can loop, be delayed, eased, nested and killed).
// Parts are placed before the sequence starts: Append puts a part at the current end, Join at the start of
// the last part placed, Insert at a given time; intervals stretch the end. The sequence drives its parts in
// order of their start times (in the order they were added for equal times); a part reads its start values
// when the play head first reaches it. Callbacks run when the play head passes their time going forwards, so
// a yoyo loop's backward pass runs none. Its ease (Linear unless set) shapes the play head as a whole.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();
    ~SequenceCore() override;

    // Throw std::invalid_argument for an empty tween, one that has started or already sits in a sequence, or
    // the sequence itself (or one of its owners); std::logic_error once the sequence has started.
    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(float at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(float at, Callback callback);

    float LoopDuration() const override { return _duration; }
    int KillTarget(const void* target, bool complete) override;
    int partCount() const { return static_cast<int>(_items.size()); }

protected:
    void OnFirstStart() override;
    void ApplyLoop(int loop, float local, bool fireCallbacks) override;
    bool IsStateful() const override { return true; }
    void OnFinished(bool completed) override;
    void OnAbandon() override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;
        Callback callback;
    };

    void CheckOpen() const;
    void CheckPart(const std::shared_ptr<TweenCore>& tween) const;
    void AddItem(Item item);
    void RecomputeDuration();
    void MovePlayhead(float target, bool fireCallbacks);

    std::vector<Item> _items;  // by start time, then insertion order
    float _duration = 0.0f;
    float _intervalEnd = 0.0f;
    float _lastStart = 0.0f;
    float _playhead = 0.0f;
    bool _fresh = true;  // at the start of a forward pass: callbacks at the play head's time still due
};

}  // namespace engine::tween
