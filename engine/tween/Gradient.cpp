/*
 * Samples a gradient as two independent tracks, colour and alpha, and converts it to and from
 * JSON. Both tracks go through the same Sample template, which needs its keys sorted by time.
 * SetKeys establishes that order, and the constructor, FromTo and from_json all pass their keys
 * through it.
 */
#include "engine/tween/Gradient.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The value of keys (sorted by time) at `time`; `get` reads a key's value.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) {
        return fallback;
    }
    if (time <= keys.front().time) {
        return get(keys.front());
    }
    if (time >= keys.back().time) {
        return get(keys.back());
    }
    // Finds the first key strictly later than the time. The early returns have dealt with times at
    // or outside the end keys, so between them there is a key on both sides and next - 1 is valid.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& k1 = *next;
    const Key& k0 = *(next - 1);
    if (mode == GradientMode::Fixed) {
        // A time exactly on a key gives that key's own value, which is k0 because the search has
        // already stepped past it. With keys at 0 and 1, time 0.5 gives the value of the key at 1.
        return time == k0.time ? get(k0) : get(k1);
    }
    // With keys at 0.2 and 0.6, time 0.3 gives s = 0.1 / 0.4 = 0.25, a quarter of the way from k0
    // to k1.
    const float span = k1.time - k0.time;
    const float s = span > 0.0f ? (time - k0.time) / span : 1.0f;
    return get(k0) + (get(k1) - get(k0)) * s;
}

// The sort must be stable: two keys at one time keep their given order and form a hard step.
// Blending approaches the first of them from below, and at the time itself the second applies.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : _mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::FromTo(const glm::vec4& from, const glm::vec4& to) {
    return Gradient({{glm::vec3(from), 0.0f}, {glm::vec3(to), 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

glm::vec4 Gradient::Evaluate(float time) const {
    const glm::vec3 rgb = Sample(_colorKeys, time, _mode, glm::vec3(1.0f),
                                 [](const GradientColorKey& key) { return key.color; });
    const float alpha =
        Sample(_alphaKeys, time, _mode, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
    return glm::vec4(rgb, alpha);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    SortByTime(_colorKeys);
    SortByTime(_alphaKeys);
}

void to_json(nlohmann::json& json, const Gradient& gradient) {
    // Starting from an explicit array makes a gradient without keys write [] rather than null.
    nlohmann::json colors = nlohmann::json::array();
    for (const GradientColorKey& key : gradient.colorKeys()) {
        colors.push_back({{"color", {key.color.r, key.color.g, key.color.b}}, {"time", key.time}});
    }
    nlohmann::json alphas = nlohmann::json::array();
    for (const GradientAlphaKey& key : gradient.alphaKeys()) {
        alphas.push_back({{"alpha", key.alpha}, {"time", key.time}});
    }
    json = {{"mode", gradient.mode() == GradientMode::Fixed ? "Fixed" : "Blend"},
            {"colorKeys", std::move(colors)},
            {"alphaKeys", std::move(alphas)}};
}

// Everything is parsed into locals and assigned at the end, so input that throws leaves the
// gradient as it was. Keys may come in any time order. A key that lacks its time, colour or alpha
// throws from at().
void from_json(const nlohmann::json& json, Gradient& gradient) {
    if (!json.is_object()) {
        throw std::invalid_argument("Gradient: expected an object");
    }
    GradientMode mode = GradientMode::Blend;
    const std::string modeName = json.value("mode", std::string("Blend"));
    if (modeName == "Fixed") {
        mode = GradientMode::Fixed;
    } else if (modeName != "Blend") {
        throw std::invalid_argument("Gradient: unknown mode \"" + modeName + "\"");
    }
    std::vector<GradientColorKey> colors;
    for (const nlohmann::json& item : json.value("colorKeys", nlohmann::json::array())) {
        const auto rgb = item.at("color").get<std::vector<float>>();
        if (rgb.size() != 3) {
            throw std::invalid_argument("Gradient: a colour key needs [r, g, b]");
        }
        colors.push_back({glm::vec3(rgb[0], rgb[1], rgb[2]), item.at("time").get<float>()});
    }
    std::vector<GradientAlphaKey> alphas;
    for (const nlohmann::json& item : json.value("alphaKeys", nlohmann::json::array())) {
        alphas.push_back({item.at("alpha").get<float>(), item.at("time").get<float>()});
    }
    gradient = Gradient(std::move(colors), std::move(alphas), mode);
}

}  // namespace engine
