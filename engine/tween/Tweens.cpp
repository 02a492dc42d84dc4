#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine::tween {

namespace {

// Starts a tween of a transform: watched, and registered as that transform's tween.
template <class T>
Tween StartOn(Transform& transform, std::shared_ptr<Tweener<T>> core) {
    core->WatchTarget(transform);
    core->SetTarget(Tween::TargetKey(&transform));
    return TweenManager::Current().Add(std::move(core));
}

Tween StartOn(IColored& target, std::shared_ptr<TweenCore> core) {
    if (auto* object = dynamic_cast<Object*>(&target)) {
        core->WatchTarget(*object);
    }
    core->SetTarget(Tween::TargetKey(&target));
    return TweenManager::Current().Add(std::move(core));
}

Tween Jump(Transform& transform, const glm::vec3& end, float jumpPower, int jumps, float duration,
           bool local) {
    Ref<Transform> ref(transform);
    const int count = std::max(jumps, 1);
    auto evaluate = [jumpPower, count](const glm::vec3& start, const glm::vec3& target, float e) {
        glm::vec3 p = start + (target - start) * e;
        const float hops = e * static_cast<float>(count);
        const float phase = hops - std::floor(hops);
        p.y += jumpPower * 4.0f * phase * (1.0f - phase);
        return p;
    };
    std::shared_ptr<Tweener<glm::vec3>> core;
    if (local) {
        core = std::make_shared<Tweener<glm::vec3>>(
            [ref] { return ref ? ref->localPosition() : glm::vec3(0.0f); },
            [ref](const glm::vec3& v) {
                if (Transform* t = ref.Get()) {
                    t->SetLocalPosition(v);
                }
            },
            end, duration, evaluate);
    } else {
        core = std::make_shared<Tweener<glm::vec3>>([ref] { return ref ? ref->position() : glm::vec3(0.0f); },
                                                    [ref](const glm::vec3& v) {
                                                        if (Transform* t = ref.Get()) {
                                                            t->SetPosition(v);
                                                        }
                                                    },
                                                    end, duration, evaluate);
    }
    return StartOn(transform, std::move(core));
}

Tween Rotate(Transform& transform, const glm::vec3& euler, float duration, RotateMode mode, bool local) {
    Ref<Transform> ref(transform);
    auto read = [ref, local] {
        if (!ref) {
            return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        }
        return local ? ref->localRotation() : ref->rotation();
    };
    auto write = [ref, local](const glm::quat& q) {
        if (Transform* t = ref.Get()) {
            local ? t->SetLocalRotation(q) : t->SetRotation(q);
        }
    };
    switch (mode) {
        case RotateMode::Shortest:
            return StartOn(transform, std::make_shared<Tweener<glm::quat>>(
                                          read, write, Transform::Euler(euler), duration));
        case RotateMode::Beyond360:
            // The angles themselves are interpolated, so whole extra turns are kept.
            return StartOn(transform, std::make_shared<Tweener<glm::vec3>>(
                                          [ref, local] {
                                              if (!ref) {
                                                  return glm::vec3(0.0f);
                                              }
                                              return local ? ref->localEulerAngles() : ref->eulerAngles();
                                          },
                                          [ref, local](const glm::vec3& v) {
                                              if (Transform* t = ref.Get()) {
                                                  local ? t->SetLocalEulerAngles(v) : t->SetEulerAngles(v);
                                              }
                                          },
                                          euler, duration));
        case RotateMode::AddLocal:
        case RotateMode::AddWorld: {
            // The tweened value is the angle turned so far; the rotation at the start is kept beside it.
            auto base = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
            const bool own = mode == RotateMode::AddLocal;
            return StartOn(transform, std::make_shared<Tweener<glm::vec3>>(
                                          [base, read] {
                                              *base = read();
                                              return glm::vec3(0.0f);
                                          },
                                          [base, write, own](const glm::vec3& v) {
                                              const glm::quat turn = Transform::Euler(v);
                                              write(own ? *base * turn : turn * *base);
                                          },
                                          euler, duration));
        }
    }
    return {};
}

Tween RotateToQuat(Transform& transform, const glm::quat& rotation, float duration, bool local) {
    Ref<Transform> ref(transform);
    return StartOn(transform, std::make_shared<Tweener<glm::quat>>(
                                  [ref, local] {
                                      if (!ref) {
                                          return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
                                      }
                                      return local ? ref->localRotation() : ref->rotation();
                                  },
                                  [ref, local](const glm::quat& q) {
                                      if (Transform* t = ref.Get()) {
                                          local ? t->SetLocalRotation(q) : t->SetRotation(q);
                                      }
                                  },
                                  rotation, duration));
}

}  // namespace

Tween ValueTo(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto core = std::make_shared<Tweener<float>>(
        nullptr,
        [onUpdate = std::move(onUpdate)](const float& v) {
            if (onUpdate) {
                onUpdate(v);
            }
        },
        to, duration);
    core->SetStartValue(from);
    return TweenManager::Current().Add(std::move(core));
}

Tween ValueTo(int from, int to, float duration, std::function<void(int)> onUpdate) {
    auto core = std::make_shared<Tweener<int>>(
        nullptr,
        [onUpdate = std::move(onUpdate)](const int& v) {
            if (onUpdate) {
                onUpdate(v);
            }
        },
        to, duration);
    core->SetStartValue(from);
    return TweenManager::Current().Add(std::move(core));
}

Tween MoveTo(Transform& transform, const glm::vec3& position, float duration) {
    Ref<Transform> ref(transform);
    return StartOn(transform, std::make_shared<Tweener<glm::vec3>>(
                                  [ref] { return ref ? ref->position() : glm::vec3(0.0f); },
                                  [ref](const glm::vec3& v) {
                                      if (Transform* t = ref.Get()) {
                                          t->SetPosition(v);
                                      }
                                  },
                                  position, duration));
}

Tween LocalMoveTo(Transform& transform, const glm::vec3& localPosition, float duration) {
    Ref<Transform> ref(transform);
    return StartOn(transform, std::make_shared<Tweener<glm::vec3>>(
                                  [ref] { return ref ? ref->localPosition() : glm::vec3(0.0f); },
                                  [ref](const glm::vec3& v) {
                                      if (Transform* t = ref.Get()) {
                                          t->SetLocalPosition(v);
                                      }
                                  },
                                  localPosition, duration));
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
    return RotateToQuat(transform, rotation, duration, false);
}

Tween LocalRotateTo(Transform& transform, const glm::quat& localRotation, float duration) {
    return RotateToQuat(transform, localRotation, duration, true);
}

Tween ScaleTo(Transform& transform, const glm::vec3& localScale, float duration) {
    Ref<Transform> ref(transform);
    return StartOn(transform, std::make_shared<Tweener<glm::vec3>>(
                                  [ref] { return ref ? ref->localScale() : glm::vec3(1.0f); },
                                  [ref](const glm::vec3& v) {
                                      if (Transform* t = ref.Get()) {
                                          t->SetLocalScale(v);
                                      }
                                  },
                                  localScale, duration));
}

Tween ScaleTo(Transform& transform, float uniformScale, float duration) {
    return ScaleTo(transform, glm::vec3(uniformScale), duration);
}

Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                 float elasticity) {
    Ref<Transform> ref(transform);
    return StartOn(transform,
                   std::make_shared<Tweener<glm::vec3>>(
                       [ref] { return ref ? ref->localScale() : glm::vec3(1.0f); },
                       [ref](const glm::vec3& v) {
                           if (Transform* t = ref.Get()) {
                               t->SetLocalScale(v);
                           }
                       },
                       punch, duration,
                       [vibrato, elasticity](const glm::vec3& start, const glm::vec3& strength, float e) {
                           return start + strength * PunchOffset(e, vibrato, elasticity);
                       }));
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
    World* world = World::TryCurrent();
    if (world == nullptr) {
        return 0;
    }
    TweenManager* manager = world->TryExtension<TweenManager>();
    return manager ? manager->KillTweensOfKey(key, complete) : 0;
}

float PunchOffset(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) {
        return 0.0f;
    }
    const int swings = std::max(vibrato, 1);
    const float x = t * static_cast<float>(swings);
    const int k = std::min(static_cast<int>(std::floor(x)), swings - 1);
    const float local = x - static_cast<float>(k);
    const float amplitude = static_cast<float>(swings - k) / static_cast<float>(swings);
    const float sign = (k % 2 == 0) ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    return sign * amplitude * std::sin(3.14159265358979f * local);
}

}  // namespace engine::tween
