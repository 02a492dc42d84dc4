#pragma once

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/TweenCore.h"

namespace engine::tween {

// A tween of one value reached through a getter and a setter: float, int, glm::vec2/3/4 (colours are vec4) or
// glm::quat. The getter is read once, when the tween starts (after its delay), unless a start value was
// given; the setter gets the value at every step. An evaluator replaces the straight interpolation for
// special shapes (jumps, punches); it gets the start, the end and the eased progress.
template <class T>
class Tweener final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Evaluator = std::function<T(const T& start, const T& end, float eased)>;

    Tweener(Getter getter, Setter setter, T end, float duration, Evaluator evaluator = {})
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _evaluator(std::move(evaluator)),
          _end(std::move(end)),
          _duration(duration > 0.0f ? duration : 0.0f) {}

    float LoopDuration() const override { return _duration; }

    // Starts from this value instead of reading the getter.
    void SetStartValue(const T& value) {
        _start = value;
        _hasStart = true;
    }
    const T& startValue() const { return _start; }
    const T& endValue() const { return _end; }

    // Straight interpolation by eased progress e (may leave [0, 1] for the Back eases). Integers round half
    // away from zero; rotations take the short way.
    static T Lerp(const T& a, const T& b, float e) {
        if constexpr (std::is_same_v<T, int>) {
            return static_cast<int>(std::lround(static_cast<double>(a) + static_cast<double>(b - a) * e));
        } else if constexpr (std::is_same_v<T, glm::quat>) {
            return glm::slerp(a, b, e);
        } else {
            return a + (b - a) * e;
        }
    }

protected:
    void OnFirstStart() override {
        if (!_hasStart && _getter) {
            _start = _getter();
        }
        if (relative()) {
            if constexpr (std::is_same_v<T, glm::quat>) {
                _end = _start * _end;
            } else {
                _end = _start + _end;
            }
        }
    }

    void ApplyLoop(int loop, float local, bool /*fireCallbacks*/) override {
        float progress = _duration > 0.0f ? local / _duration : 1.0f;
        if (IsBackwardLoop(loop)) {
            progress = 1.0f - progress;
        }
        const float eased = EaseValue(progress);
        if (_setter) {
            _setter(_evaluator ? _evaluator(_start, _end, eased) : Lerp(_start, _end, eased));
        }
    }

    void OnFinished(bool /*completed*/) override {
        // Frees what the accessors hold (often handles to scene objects).
        _getter = nullptr;
        _setter = nullptr;
        _evaluator = nullptr;
    }

private:
    Getter _getter;
    Setter _setter;
    Evaluator _evaluator;
    T _start{};
    T _end;
    bool _hasStart = false;
    float _duration = 0.0f;
};

}  // namespace engine::tween
