#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine::render {

// A ribbon left behind a moving object: a point is kept each time the object has moved minVertexDistance,
// and each point lives `time` seconds of game time. Width and colour run from start (the object) to end
// (the oldest point).
class TrailRenderer : public engine::Component {
public:
    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = kWhite;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { _points.clear(); }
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
    float _now = 0.0f;
    bool _registered = false;
};

}  // namespace engine::render
