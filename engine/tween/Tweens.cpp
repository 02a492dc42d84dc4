/*
 * Builds the ready-made tweens for transforms, coloured objects and plain values. Each public
 * function picks a space, a mode or an evaluator and passes it to a helper, which wraps the
 * property in a getter and a setter, makes a Tweener and adds it to the current world's
 * TweenManager. StartOn also registers the target, which is what KillTweensOfKey later matches.
 * Nothing is read or written at the call itself: the start value is fetched when the delay has
 * passed, so the tween begins from wherever the object is by then.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine::tween {

namespace {

// glm takes w first, so this is "no rotation".
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Starts a tween of a transform: watched, and registered as that transform's tween.
template <class T>
Tween StartOn(Transform& transform, std::shared_ptr<Tweener<T>> core) {
    core->WatchTarget(transform);
    core->SetTarget(Tween::TargetKey(&transform));
    return TweenManager::Current().Add(std::move(core));
}

Tween StartOn(IColored& target, std::shared_ptr<TweenCore> core) {
    // Only targets that are also an Object can be watched. Any other must outlive its tween,
    // because the accessors hold a plain pointer to it.
    if (auto* object = dynamic_cast<Object*>(&target)) {
        core->WatchTarget(*object);
    }
    core->SetTarget(Tween::TargetKey(&target));
    return TweenManager::Current().Add(std::move(core));
}

// A tween of one transform property through its getter and setter; the getter gives `fallback` once the
// transform is gone, and the setter then does nothing.
template <class T, class Get, class Set>
Tween OnTransform(Transform& transform, Get get, Set set, const T& end, float duration, const T& fallback,
                  typename Tweener<T>::Evaluator evaluate = {}) {
    // Captured by value in both accessors, so each can tell for itself whether the transform still
    // exists.
    Ref<Transform> ref(transform);
    return StartOn(transform, std::make_shared<Tweener<T>>(
                                  [ref, get, fallback] { return ref ? T(std::invoke(get, *ref)) : fallback; },
                                  [ref, set](const T& v) {
                                      if (Transform* t = ref.Get()) {
                                          std::invoke(set, *t, v);
                                      }
                                  },
                                  end, duration, std::move(evaluate)));
}

Tween Position(Transform& transform, const glm::vec3& end, float duration, bool local,
               Tweener<glm::vec3>::Evaluator evaluate = {}) {
    if (local) {
        return OnTransform(transform, &Transform::localPosition, &Transform::SetLocalPosition, end, duration,
                           glm::vec3(0.0f), std::move(evaluate));
    }
    return OnTransform(transform, &Transform::position, &Transform::SetPosition, end, duration,
                       glm::vec3(0.0f), std::move(evaluate));
}

// Interpolates quaternions, so the path is the short arc and whole turns are lost: from 0 to 270
// degrees about one axis it turns 90 degrees the other way.
Tween Rotation(Transform& transform, const glm::quat& end, float duration, bool local) {
    if (local) {
        return OnTransform(transform, &Transform::localRotation, &Transform::SetLocalRotation, end, duration,
                           kIdentity);
    }
    return OnTransform(transform, &Transform::rotation, &Transform::SetRotation, end, duration, kIdentity);
}

Tween Scale(Transform& transform, const glm::vec3& end, float duration,
            Tweener<glm::vec3>::Evaluator evaluate = {}) {
    return OnTransform(transform, &Transform::localScale, &Transform::SetLocalScale, end, duration,
                       glm::vec3(1.0f), std::move(evaluate));
}

Tween Jump(Transform& transform, const glm::vec3& end, float jumpPower, int jumps, float duration,
           bool local) {
    // Zero or negative jumps count as one.
    const int count = std::max(jumps, 1);
    return Position(transform, end, duration, local,
                    [jumpPower, count](const glm::vec3& start, const glm::vec3& target, float e) {
                        glm::vec3 p = start + (target - start) * e;
                        const float hops = e * static_cast<float>(count);
                        // floor keeps phase in [0, 1) even when a Back ease takes e below 0 or
                        // above 1.
                        const float phase = hops - std::floor(hops);
                        // 4 * phase * (1 - phase) is a parabola that is 0 at both ends and 1 in
                        // the middle, so jumpPower is the height above the straight line. With 2
                        // jumps, e = 0.25 gives phase 0.5 and the full height, e = 0.5 gives phase
                        // 0 and a touchdown.
                        p.y += jumpPower * 4.0f * phase * (1.0f - phase);
                        return p;
                    });
}

Tween Rotate(Transform& transform, const glm::vec3& euler, float duration, RotateMode mode, bool local) {
    switch (mode) {
        case RotateMode::Shortest:
            return Rotation(transform, Transform::Euler(euler), duration, local);
        case RotateMode::Beyond360:
            // The angles themselves are interpolated, so whole extra turns are kept.
            if (local) {
                return OnTransform(transform, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles,
                                   euler, duration, glm::vec3(0.0f));
            }
            return OnTransform(transform, &Transform::eulerAngles, &Transform::SetEulerAngles, euler,
                               duration, glm::vec3(0.0f));
        case RotateMode::AddLocal:
        case RotateMode::AddWorld: {
            // The tweened value is the angle turned so far; the rotation at the start is kept beside it.
            Ref<Transform> ref(transform);
            // Shared, because the getter fills it and the setter reads it; with a copy in each,
            // the setter would keep seeing the identity.
            auto base = std::make_shared<glm::quat>(kIdentity);
            const bool own = mode == RotateMode::AddLocal;
            return StartOn(transform, std::make_shared<Tweener<glm::vec3>>(
                                          [ref, base, local] {
                                              if (ref) {
                                                  *base = local ? ref->localRotation() : ref->rotation();
                                              }
                                              // The tween runs from zero to euler, so 360 degrees
                                              // is a full turn, although start and end are the
                                              // same rotation.
                                              return glm::vec3(0.0f);
                                          },
                                          [ref, base, local, own](const glm::vec3& v) {
                                              Transform* t = ref.Get();
                                              if (t == nullptr) {
                                                  return;
                                              }
                                              const glm::quat turn = Transform::Euler(v);
                                              // The right-hand factor acts first: base * turn
                                              // turns about the object's own axes, turn * base
                                              // about the fixed axes of the space, which are the
                                              // parent's when local is set.
                                              const glm::quat q = own ? *base * turn : turn * *base;
                                              local ? t->SetLocalRotation(q) : t->SetRotation(q);
                                          },
                                          euler, duration));
        }
    }
    // Reached only when mode matches none of the cases; no tween is added.
    return {};
}

// A plain value handed to onUpdate at every step.
template <class T>
Tween Value(T from, T to, float duration, std::function<void(T)> onUpdate) {
    // No target is set or watched here, so killing by target does not find this tween and no
    // object's end stops it; the caller needs the handle or a link for that.
    auto core = std::make_shared<Tweener<T>>(
        nullptr,
        [onUpdate = std::move(onUpdate)](const T& v) {
            if (onUpdate) {
                onUpdate(v);
            }
        },
        to, duration);
    // Needed because there is no getter; without it the tween would start from T{}.
    core->SetStartValue(from);
    return TweenManager::Current().Add(std::move(core));
}

}  // namespace

Tween ValueTo(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return Value(from, to, duration, std::move(onUpdate));
}

// Values are rounded, so onUpdate can get the same number on several steps: from 0 to 10, an eased
// progress of 0.26 gives 2.6 and thus 3.
Tween ValueTo(int from, int to, float duration, std::function<void(int)> onUpdate) {
    return Value(from, to, duration, std::move(onUpdate));
}

Tween MoveTo(Transform& transform, const glm::vec3& position, float duration) {
    return Position(transform, position, duration, false);
}

Tween LocalMoveTo(Transform& transform, const glm::vec3& localPosition, float duration) {
    return Position(transform, localPosition, duration, true);
}

Tween JumpTo(Transform& transform, const glm::vec3& position, float jumpPower, int jumps, float duration) {
    return Jump(transform, position, jumpPower, jumps, duration, false);
}

Tween LocalJumpTo(Transform& transform, const glm::vec3& localPosition, float jumpPower, int jumps,
                  float duration) {
    return Jump(transform, localPosition, jumpPower, jumps, duration, true);
}

Tween RotateTo(Transform& transform, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
    return Rotate(transform, eulerDegrees, duration, mode, false);
}

Tween LocalRotateTo(Transform& transform, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
    return Rotate(transform, eulerDegrees, duration, mode, true);
}

Tween RotateTo(Transform& transform, const glm::quat& rotation, float duration) {
    return Rotation(transform, rotation, duration, false);
}

Tween LocalRotateTo(Transform& transform, const glm::quat& localRotation, float duration) {
    return Rotation(transform, localRotation, duration, true);
}

Tween ScaleTo(Transform& transform, const glm::vec3& localScale, float duration) {
    return Scale(transform, localScale, duration);
}

Tween ScaleTo(Transform& transform, float uniformScale, float duration) {
    return ScaleTo(transform, glm::vec3(uniformScale), duration);
}

// The tweener's end value is used as a strength, not as a goal. PunchOffset is 0 at progress 1, so
// the scale comes back to its start.
Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                 float elasticity) {
    return Scale(transform, punch, duration,
                 [vibrato, elasticity](const glm::vec3& start, const glm::vec3& strength, float e) {
                     return start + strength * PunchOffset(e, vibrato, elasticity);
                 });
}

Tween ColorTo(IColored& target, const glm::vec4& color, float duration) {
    IColored* colored = &target;
    return StartOn(target, std::make_shared<Tweener<glm::vec4>>(
                               [colored] { return colored->GetColor(); },
                               [colored](const glm::vec4& c) { colored->SetColor(c); }, color, duration));
}

Tween FadeTo(IColored& target, float alpha, float duration) {
    IColored* colored = &target;
    return StartOn(target, std::make_shared<Tweener<float>>([colored] { return colored->GetColor().a; },
                                                            [colored](const float& a) {
                                                                // The colour is read afresh at each step and only
                                                                // its alpha replaced, so changes made to red, green
                                                                // and blue in the meantime survive.
                                                                glm::vec4 c = colored->GetColor();
                                                                c.a = a;
                                                                colored->SetColor(c);
                                                            },
                                                            alpha, duration));
}

Sequence CreateSequence() {
    return TweenManager::Current().CreateSequence();
}

int KillTweensOfKey(const void* key, bool complete) {
    // The Try calls keep a kill from needing a world or creating a manager just to find nothing to
    // kill.
    World* world = World::TryCurrent();
    if (world == nullptr) {
        return 0;
    }
    TweenManager* manager = world->TryExtension<TweenManager>();
    return manager ? manager->KillTweensOfKey(key, complete) : 0;
}

// A row of half sine waves, each weaker than the last, with every second one pointing the other
// way. With vibrato 2 and elasticity 1, t = 0.25 is the middle of swing 0 and gives 1; t = 0.75 is
// the middle of swing 1, where the amplitude is 1/2, and gives -0.5. Elasticity 0 flattens the
// opposite swings.
float PunchOffset(float t, int vibrato, float elasticity) {
    // Gives an exact 0 at the ends, where the sine of a rounded pi would leave a small rest, and
    // also for eases that leave [0, 1].
    if (t <= 0.0f || t >= 1.0f) {
        return 0.0f;
    }
    const int swings = std::max(vibrato, 1);
    const float x = t * static_cast<float>(swings);
    // For t just below 1, x may round up to swings; the limit keeps k on the last swing.
    const int k = std::min(static_cast<int>(std::floor(x)), swings - 1);
    const float local = x - static_cast<float>(k);
    const float amplitude = static_cast<float>(swings - k) / static_cast<float>(swings);
    const float sign = (k % 2 == 0) ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    return sign * amplitude * std::sin(3.14159265358979f * local);
}

}  // namespace engine::tween
