/*
 * Starts one delayed scale tween per target on enable and kills them on disable, so Restart only
 * has to switch the component off and on.
 */
#include "game/UI/RoundEnd/RoundEndEntryAnimator.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Velto::Runeclash::UI {

void RoundEndEntryAnimator::Restart() {
    SetEnabled(false);
    SetEnabled(true);
}

void RoundEndEntryAnimator::OnEnable() {
    float delay = 0.0f;
    for (const auto& target : _targets) {
        if (engine::Transform* t = target.Get()) {
            engine::tween::KillTweensOf(t);
            engine::tween::ScaleTo(*t, 1.0f, _duration).SetDelay(delay).SetEase(engine::tween::Ease::OutBack);
        }
        // Grows for an empty target too: with the default stagger the third target starts at 0.24
        // s even when the second is missing.
        delay += _stagger;
    }
}

void RoundEndEntryAnimator::OnDisable() {
    for (const auto& target : _targets) {
        if (engine::Transform* t = target.Get()) {
            engine::tween::KillTweensOf(t);
        }
    }
}

}  // namespace Velto::Runeclash::UI
