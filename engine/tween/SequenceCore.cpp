/*
 * Runs a timeline by moving a play head over a list of items sorted by start time. The placing
 * methods check that the sequence is still open, update the items or the interval end, and
 * recompute the duration. Once it runs, ApplyLoop turns loop time into an eased position and
 * MovePlayhead brings each affected part to that position, forwards or backwards. Ending or
 * abandoning the sequence empties the list and passes the end on to the parts.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <stdexcept>

namespace engine::tween {

SequenceCore::SequenceCore() {
    SetEase(Ease::Linear, kDefaultOvershoot);
}

SequenceCore::~SequenceCore() = default;

// Starts at the current end, intervals included: after a part of 0.4 s and an interval of 0.2 s,
// the next part starts at 0.6.
void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    CheckOpen();
    CheckPart(tween);
    const float at = _duration;
    AddItem(Item{at, std::move(tween), {}});
}

// Intervals do not move _lastStart, so a Join after AppendInterval still lines up with the part
// before the interval.
void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    CheckOpen();
    CheckPart(tween);
    AddItem(Item{_lastStart, std::move(tween), {}});
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
    CheckOpen();
    CheckPart(tween);
    AddItem(Item{std::max(at, 0.0f), std::move(tween), {}});
}

void SequenceCore::AppendInterval(float seconds) {
    CheckOpen();
    // The interval is stored as an absolute end time, not as an item. If the parts end at 1.0, an
    // interval of 0.5 sets it to 1.5, and a part inserted later that ends at 1.2 does not lengthen
    // the sequence.
    _intervalEnd = _duration + std::max(seconds, 0.0f);
    RecomputeDuration();
}

void SequenceCore::PrependInterval(float seconds) {
    CheckOpen();
    const float shift = std::max(seconds, 0.0f);
    for (Item& item : _items) {
        item.start += shift;
    }
    // These two are times on the same timeline, so they must move with the items; otherwise a
    // trailing interval would shrink and a following Join would land too early.
    _intervalEnd += shift;
    _lastStart += shift;
    RecomputeDuration();
}

void SequenceCore::AppendCallback(Callback callback) {
    CheckOpen();
    AddItem(Item{_duration, nullptr, std::move(callback)});
}

void SequenceCore::InsertCallback(float at, Callback callback) {
    CheckOpen();
    AddItem(Item{std::max(at, 0.0f), nullptr, std::move(callback)});
}

int SequenceCore::KillTarget(const void* target, bool complete) {
    int count = TweenCore::KillTarget(target, complete);
    // If the sequence itself ended by this call, its parts are not searched as well.
    if (finished()) {
        return count;
    }
    // Copied: killing a part with completion may run callbacks.
    const std::vector<Item> items = _items;
    for (const Item& item : items) {
        if (item.tween) {
            count += item.tween->KillTarget(target, complete);
        }
    }
    return count;
}

void SequenceCore::OnFirstStart() {
    // Parts may have changed their own settings since they were placed.
    RecomputeDuration();
}

void SequenceCore::ApplyLoop(int loop, float local, bool fireCallbacks) {
    // The time is mirrored before easing, so a backward loop retraces the forward path. With a
    // duration of 2, local 0.5 becomes 1.5 and the ease is read at 0.75.
    float position = IsBackwardLoop(loop) ? _duration - local : local;
    if (_duration > 0.0f) {
        position = _duration * EaseValue(position / _duration);
    }
    MovePlayhead(position, fireCallbacks);
}

void SequenceCore::OnFinished(bool /*completed*/) {
    // The list is emptied before any part ends, so code run by a part's end finds no items here.
    // Each part ends with its own completed state: one that had already played through counts as
    // completed even if the sequence was killed.
    std::vector<Item> items = std::move(_items);
    _items.clear();
    for (Item& item : items) {
        if (item.tween && !item.tween->finished()) {
            item.tween->Finish(item.tween->completed());
        }
    }
}

void SequenceCore::OnAbandon() {
    std::vector<Item> items = std::move(_items);
    _items.clear();
    for (Item& item : items) {
        if (item.tween) {
            item.tween->Abandon();
        }
    }
}

void SequenceCore::CheckOpen() const {
    if (started() || finished()) {
        throw std::logic_error("Sequence: parts can only be added before the sequence starts");
    }
}

void SequenceCore::CheckPart(const std::shared_ptr<TweenCore>& tween) const {
    if (!tween) {
        throw std::invalid_argument("Sequence: the tween is empty");
    }
    // Walks up through the owners as well: if A contains B, adding A to B would make a cycle of
    // parts that own and drive each other.
    for (const TweenCore* owner = this; owner != nullptr; owner = owner->parent()) {
        if (owner == tween.get()) {
            throw std::invalid_argument("Sequence: a sequence cannot contain itself");
        }
    }
    if (tween->parent() != nullptr) {
        throw std::invalid_argument("Sequence: the tween already belongs to a sequence");
    }
    if (tween->started() || tween->finished()) {
        throw std::invalid_argument("Sequence: the tween has already started");
    }
}

void SequenceCore::AddItem(Item item) {
    if (item.tween) {
        item.tween->SetParent(this);
    }
    _lastStart = item.start;
    // upper_bound inserts after items with an equal start, which keeps them in the order they were
    // added.
    const auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                                     [](float start, const Item& other) { return start < other.start; });
    // A callback has no length but must lie within the duration for the play head to reach it: one
    // at 3 s stretches a 2 s sequence to 3 s.
    if (!item.tween) {
        _intervalEnd = std::max(_intervalEnd, item.start);
    }
    _items.insert(at, std::move(item));
    RecomputeDuration();
}

void SequenceCore::RecomputeDuration() {
    float end = _intervalEnd;
    for (const Item& item : _items) {
        if (item.tween) {
            end = std::max(end, item.start + item.tween->FullDuration());
        }
    }
    _duration = end;
}

void SequenceCore::MovePlayhead(float target, bool fireCallbacks) {
    target = std::clamp(target, 0.0f, _duration);
    // A move of zero length counts only on a fresh pass, so a first update at 0 still starts the
    // parts and runs the callbacks placed at 0.
    if (target > _playhead || (target == _playhead && _fresh)) {
        const float from = _playhead;
        const bool fresh = _fresh;
        _playhead = target;
        _fresh = false;
        // The size and KillPending are read again on each round because a callback may kill the
        // sequence and clear the list.
        for (std::size_t i = 0; i < _items.size() && !KillPending(); ++i) {
            Item& item = _items[i];
            if (item.start > target) {
                break;
            }
            if (!item.tween) {
                // Callbacks are due after the old position up to and including the new one. Moving
                // from 0.5 to 1.0 runs the one at 1.0 but not the one at 0.5, which the previous
                // move ran.
                if (fireCallbacks && item.callback && (item.start > from || (fresh && item.start == from))) {
                    // Copied: the callback may kill this sequence, which clears its parts.
                    Callback callback = item.callback;
                    callback();
                }
                continue;
            }
            TweenCore& part = *item.tween;
            if (part.finished()) {
                continue;
            }
            // A part whose target is gone dies alone; the rest of the timeline goes on.
            if (!part.TargetsAlive()) {
                part.Kill(false);
                continue;
            }
            const float full = part.FullDuration();
            // Capped at the part's length, so a long frame that jumps past its end still lands
            // exactly on its end values.
            const float elapsed = std::min(target - item.start, full);
            // A part already at its end is not applied again, or it would keep writing over later
            // parts on the same target.
            if (part.completed() && elapsed >= full) {
                continue;
            }
            part.GotoElapsed(elapsed, fireCallbacks);
        }
        return;
    }
    if (target < _playhead) {
        _playhead = target;
        // Goes from the last part to the first, so that where parts share a target the earliest
        // one writes last and its values stand.
        for (std::size_t i = _items.size(); i-- > 0 && !KillPending();) {
            Item& item = _items[i];
            if (!item.tween || !item.tween->started() || item.tween->finished()) {
                continue;
            }
            TweenCore& part = *item.tween;
            if (!part.TargetsAlive()) {
                part.Kill(false);
                continue;
            }
            // A part that ends before the new play head stays at its end: rewinding it there again would
            // put its end values over those of later parts on the same target.
            if (item.start + part.FullDuration() <= target) {
                continue;
            }
            part.GotoElapsed(std::max(target - item.start, 0.0f), false);
        }
        // Back at 0 the next forward move begins a new pass, so callbacks at time 0 are due again.
        if (target <= 0.0f) {
            _fresh = true;
        }
    }
}

}  // namespace engine::tween
