#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/IColored.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Transform;
}

// Making tweens. Each function starts a tween on the current world's TweenManager and returns its handle;
// the tween first moves in the next Tweens step. Every tween eases with kDefaultEase (OutQuad) unless told
// otherwise, runs in game time unless SetUpdate(true), and reads its start value when it starts (after its
// delay). Tweens of a transform are killed (without completing) when the transform's object is destroyed, and
// are its tweens for KillTweensOf(&transform); the same holds for a colour target that is a scene object.
namespace engine::tween {

// Any value through a getter and a setter (float, int, glm::vec2/3/4, glm::quat); T follows `end`.
template <class T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
    return TweenManager::Current().Add(
        std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), std::move(end), duration));
}

// A plain value from `from` to `to`, handed to onUpdate at every step.
Tween ValueTo(float from, float to, float duration, std::function<void(float)> onUpdate);
Tween ValueTo(int from, int to, float duration, std::function<void(int)> onUpdate);

// Position
Tween MoveTo(Transform& transform, const glm::vec3& position, float duration);
Tween LocalMoveTo(Transform& transform, const glm::vec3& localPosition, float duration);
// Moves to the end point while hopping `jumps` times (at least 1) up to jumpPower above the straight path
// (along +Y); the hops follow the eased progress.
Tween JumpTo(Transform& transform, const glm::vec3& position, float jumpPower, int jumps, float duration);
Tween LocalJumpTo(Transform& transform, const glm::vec3& localPosition, float jumpPower, int jumps,
                  float duration);

// Rotation by Euler angles in degrees (see RotateMode), or to a quaternion the short way.
Tween RotateTo(Transform& transform, const glm::vec3& eulerDegrees, float duration,
               RotateMode mode = RotateMode::Shortest);
Tween LocalRotateTo(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                    RotateMode mode = RotateMode::Shortest);
Tween RotateTo(Transform& transform, const glm::quat& rotation, float duration);
Tween LocalRotateTo(Transform& transform, const glm::quat& localRotation, float duration);

// Local scale.
Tween ScaleTo(Transform& transform, const glm::vec3& localScale, float duration);
Tween ScaleTo(Transform& transform, float uniformScale, float duration);
// Swings the local scale by `punch` and back to where it started: `vibrato` (at least 1) swings, each weaker
// than the last, alternately outwards and inwards; elasticity in [0, 1] scales the inward swings (0: never
// below the start).
Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);

// Colour (all four channels) and alpha alone. A colour target that is not a scene object must outlive the
// tween, or be passed to KillTweensOf before it goes.
Tween ColorTo(IColored& target, const glm::vec4& color, float duration);
Tween FadeTo(IColored& target, float alpha, float duration);

Sequence CreateSequence();

// Kills the tweens of a target (see TweenManager::KillTweensOf); 0 when there is no world or no tween.
int KillTweensOfKey(const void* key, bool complete);
template <class T>
int KillTweensOf(const T* target, bool complete = false) {
    return KillTweensOfKey(Tween::TargetKey(target), complete);
}

// The punch shape: offset factor at progress t in [0, 1]; 0 at both ends.
float PunchOffset(float t, int vibrato, float elasticity);

}  // namespace engine::tween
