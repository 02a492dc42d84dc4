#pragma once

#include <initializer_list>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/tween/Keyframe.h"

namespace engine {

// An authored curve: keys sorted by time, cubic Hermite segments between them, held flat (clamped) before the
// first key and after the last. An empty curve reads 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat tangents at both ends (a smooth step).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    // Inserts in time order; a key at the time of an existing one replaces it. Returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);  // flat tangents
    void RemoveKey(int index);            // throws std::out_of_range
    void Clear() { _keys.clear(); }

    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    bool operator==(const AnimationCurve& other) const;

private:
    void SortKeys();

    std::vector<Keyframe> _keys;
};

// JSON form: [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...]; tangents default to 0.
void to_json(nlohmann::json& json, const AnimationCurve& curve);
void from_json(const nlohmann::json& json, AnimationCurve& curve);

}  // namespace engine
