#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace Velto::Runeclash::UI {

// The pick animation of one card, in real time (it runs while the round is paused): after the delay the
// card grows to 1.25 in half the move time, its effect starts (particle on, sound at half volume), it
// shrinks to nothing in the move time, then the effect stops and the callback runs.
class CardAnimator {
public:
    static constexpr float kRotateDuration = 1.0f;  // for a turn-around animation no screen plays
    static constexpr float kMoveDuration = 0.4f;
    static constexpr float kModifierScale = 1.25f;
    static constexpr int kStepCount = 4;
    static constexpr float kEffectVolume = 0.5f;

    CardAnimator() = default;
    // The particle may be none, the clip empty.
    CardAnimator(engine::Transform& card, engine::GameObject* particle, std::string clip);

    // Kills the running sequence of this card first (its callback then never runs).
    void PlayPickAnimation(std::function<void()> callback, float delay);
    void Kill();
    bool IsPlaying() const { return _sequence.IsActive(); }
    // The whole animation without a delay.
    static constexpr float PickDuration() { return kMoveDuration * 0.5f + kMoveDuration; }

private:
    void SetEffect(bool on);

    engine::Ref<engine::Transform> _card;
    engine::Ref<engine::GameObject> _particle;
    std::string _clip;
    engine::tween::Sequence _sequence;
};

}  // namespace Velto::Runeclash::UI
