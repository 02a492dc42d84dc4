#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/tween/AnimationCurve.h"

namespace engine::ui {

// One timed step of a FeedbackPlayer: it waits `delay` seconds after the play starts, then runs for
// `duration` seconds (0: jumps to its end), on the game clock or, with `realTime`, on the unscaled clock.
// A kind writes its target at a progress from 0 to 1 through `curve` (linear 0 -> 1 unless set).
class Feedback {
public:
    virtual ~Feedback() = default;

    // A name to find it by in its player (FeedbackPlayer::Find); empty for none.
    std::string label;
    float delay = 0.0f;
    float duration = 0.5f;
    bool realTime = false;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // Remembers the target's current value (for Restore).
    virtual void Capture() = 0;
    // Writes the target at progress t in [0, 1]; a missing (destroyed) target is skipped.
    virtual void Apply(float t) = 0;
    // Puts back what Capture remembered.
    virtual void Restore() = 0;

    // A kind that shows something at a place in the world (a floating text) starts it here, before the
    // play's first write; the others ignore it.
    virtual void PlayAt(const glm::vec3& /*worldPosition*/, float /*intensity*/) {}
    // Called by the player once per run when the feedback's delay has passed (before its first write of that
    // run), or when the player jumps it to its end without that; a kind that acts at a moment (an event)
    // acts here.
    virtual void Trigger() {}
    // Moves what such a kind still shows on its own (texts outlive a play); true while something is shown.
    virtual bool Advance(float /*gameDt*/, float /*realDt*/) { return false; }
    // Whether it is a hold (HoldFeedback): asked by the player each frame, so no type search.
    virtual bool IsHold() const { return false; }
};

}  // namespace engine::ui
