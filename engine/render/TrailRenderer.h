#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/tween/Gradient.h"

namespace engine::render {

// A ribbon left behind a moving object: a point is kept each time the object has moved minVertexDistance,
// and each point lives `time` seconds of game time. Width and colour run from start (the object) to end
// (the oldest point).
//
// Colour: with a colour gradient set, a point's colour is the gradient at its place along the ribbon (0 at
// the object, 1 at the oldest point) instead of the start-to-end blend. The per-renderer colour property
// "_BaseColor" (kBaseColorName in the property block), when set, is the ribbon's base colour: it replaces the
// colour channels and keeps the alpha the gradient or blend gives.
class TrailRenderer : public engine::Component {
public:
    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = kWhite;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    static constexpr const char* kBaseColorName = "_BaseColor";

    void SetColorGradient(Gradient gradient) { _colorGradient = std::move(gradient); }
    void ClearColorGradient() { _colorGradient.reset(); }
    const Gradient* colorGradient() const { return _colorGradient ? &*_colorGradient : nullptr; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    // The colour drawn at a place along the ribbon, 0 at the object and 1 at the oldest point.
    Color ColorAt(float place) const;

    void Clear() {
        _points.clear();
        _ordered = true;
    }
    int positionCount() const { return static_cast<int>(_points.size()); }
    glm::vec3 GetPosition(int index) const { return _points.at(static_cast<std::size_t>(index)).position; }
    // Seconds since the point was laid, at the last sample.
    float AgeOf(int index) const { return _now - _points.at(static_cast<std::size_t>(index)).birth; }

    // Records the object's position at game time `now` (LateUpdate does this every frame).
    void Sample(float now);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Point {
        glm::vec3 position;
        float birth;
    };
    std::vector<Point> _points;
    std::optional<Gradient> _colorGradient;
    MaterialPropertyBlock _block;
    float _now = 0.0f;
    // The points' births are finite and never fall from one to the next (as with the game clock), so those
    // past their time are the oldest, at the front. False once a point was laid at an earlier time than
    // the last, or at a time that is not finite.
    bool _ordered = true;
    bool _registered = false;
};

}  // namespace engine::render
