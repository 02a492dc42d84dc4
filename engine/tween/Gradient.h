#pragma once

#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/tween/GradientAlphaKey.h"
#include "engine/tween/GradientColorKey.h"
#include "engine/tween/GradientMode.h"

namespace engine {

// Colour over a time in [0, 1], from colour keys and separate alpha keys (each list sorted by time). Before
// the first key and after the last the value is held. Without colour keys it is white; without alpha keys,
// opaque.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    // A gradient from one colour (alpha included) to another.
    static Gradient FromTo(const glm::vec4& from, const glm::vec4& to);

    glm::vec4 Evaluate(float time) const;

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    GradientMode mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

// JSON form: {"mode": "Blend" | "Fixed", "colorKeys": [{"color": [r, g, b], "time": t}, ...],
//             "alphaKeys": [{"alpha": a, "time": t}, ...]}; every member is optional.
void to_json(nlohmann::json& json, const Gradient& gradient);
void from_json(const nlohmann::json& json, Gradient& gradient);

}  // namespace engine
