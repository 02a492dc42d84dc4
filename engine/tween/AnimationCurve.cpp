/*
 * Evaluates a curve through timed keys, joining neighbours with cubic Hermite segments shaped by
 * their tangents. The evaluation and AddKey search by halves, so the keys must stay ordered by
 * time: the constructors sort, and AddKey inserts at the sorted place. Reading from JSON goes
 * through a constructor and so sorts too.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) {
    SortKeys();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope is then 0. From (0, 0) to (2, 10) it is 5,
    // and both tangents at that slope make the cubic a straight line.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

// Flat tangents at both ends give a slow start and stop: from 0 to 1, a quarter of the way yields
// 0.15625, halfway 0.5.
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value, 0.0f, 0.0f}, Keyframe{t1, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // Outside the keys the end values hold. Past both checks, a time strictly between the first
    // and last key has a neighbour on each side, which the search below relies on.
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // First key after `time`; the segment is [k0, k1].
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    // An infinite tangent on either side makes a step: k0's value holds until k1's time, where the
    // search moves on to the next segment.
    if (span <= 0.0f || std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return k0.value;
    }
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are in value per unit of time while s runs from 0 to 1, hence the factor span.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    // A key at the same time is replaced and the count stays. Otherwise, adding 1.5 to keys at 0,
    // 1 and 2 returns index 2 and shifts the last key to 3.
    if (at != _keys.end() && at->time == key.time) {
        *at = key;
        return static_cast<int>(at - _keys.begin());
    }
    return static_cast<int>(_keys.insert(at, key) - _keys.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0.0f, 0.0f});
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        throw std::out_of_range("AnimationCurve::RemoveKey: index out of range");
    }
    _keys.erase(_keys.begin() + index);
}

// Exact float comparison, without tolerance; curves of different lengths are unequal.
bool AnimationCurve::operator==(const AnimationCurve& other) const {
    return std::equal(_keys.begin(), _keys.end(), other._keys.begin(), other._keys.end(),
                      [](const Keyframe& a, const Keyframe& b) {
                          return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent &&
                                 a.outTangent == b.outTangent;
                      });
}

void AnimationCurve::SortKeys() {
    // Stable, so keys sharing a time keep their given order, which decides the value on each side
    // of a jump.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void to_json(nlohmann::json& json, const AnimationCurve& curve) {
    json = nlohmann::json::array();
    for (const Keyframe& key : curve.keys()) {
        json.push_back({{"time", key.time},
                        {"value", key.value},
                        {"inTangent", key.inTangent},
                        {"outTangent", key.outTangent}});
    }
}

void from_json(const nlohmann::json& json, AnimationCurve& curve) {
    if (!json.is_array()) {
        throw std::invalid_argument("AnimationCurve: expected an array of keys");
    }
    std::vector<Keyframe> keys;
    for (const nlohmann::json& item : json) {
        Keyframe key;
        key.time = item.at("time").get<float>();
        key.value = item.at("value").get<float>();
        // Tangents may be left out and are then flat, but a missing time or value throws. The
        // curve is assigned only after the loop, so a bad key leaves it as it was.
        key.inTangent = item.value("inTangent", 0.0f);
        key.outTangent = item.value("outTangent", 0.0f);
        keys.push_back(key);
    }
    curve = AnimationCurve(std::move(keys));
}

}  // namespace engine
