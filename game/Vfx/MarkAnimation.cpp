/*
 * Pulses an object's scale with an endless back-and-forth tween while it is enabled. Awake must
 * run first, since it records the scale that the pulse grows from and that Stop restores.
 */
#include "game/Vfx/MarkAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"

namespace Velto {

void MarkAnimation::Awake() {
    _firstScale = transform().localScale();
    // Overwrites any value authored in the field: a first scale of 2 with a multiplier of 1.5
    // gives 3.
    _increaseScale = _firstScale * _increaseMultiplier;
}

void MarkAnimation::OnEnable() {
    _pulse.Kill();
    _pulse = engine::tween::ScaleTo(transform(), _increaseScale, _timeSpeed)
                 .SetLoops(-1, engine::tween::LoopType::Yoyo)
                 .SetLink(gameObject());
}

void MarkAnimation::OnDisable() {
    Stop();
}

void MarkAnimation::OnDestroy() {
    Stop();
}

void MarkAnimation::Stop() {
    _pulse.Kill();
    // Without this the next pulse would start from whatever size the last one had reached.
    transform().SetLocalScale(_firstScale);
}

}  // namespace Velto
