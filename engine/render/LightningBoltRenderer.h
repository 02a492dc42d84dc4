#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine::render {

// A lightning bolt between a start and an end object: a jagged line of `segments` pieces whose inner points
// stray up to `jitter` sideways from the straight line, drawn while both objects are alive and active.
// The jags are made anew every `refreshInterval` seconds of game time by the renderer's own seeded
// generator, so a run is repeatable. The ends always sit on the objects' current positions.
class LightningBoltRenderer : public engine::Component {
public:
    int segments = 8;
    float jitter = 0.6f;
    float refreshInterval = 0.05f;
    Color color{0.75f, 0.85f, 1.0f, 1.0f};

    void SetStartObject(GameObject* object) { _start = object; }
    void SetEndObject(GameObject* object) { _end = object; }
    GameObject* startObject() const { return _start.Get(); }
    GameObject* endObject() const { return _end.Get(); }
    // Reseeds the jags (the same seed gives the same bolt).
    void SetSeed(std::uint64_t seed);

    // Both ends set, alive and active in the hierarchy.
    bool IsDrawn() const;
    // The bolt now: segments + 1 points from the start object to the end object; empty when not drawn.
    std::vector<glm::vec3> Points() const;
    // New jags (LateUpdate does this every refreshInterval).
    void Regenerate();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<GameObject> _start;
    engine::Ref<GameObject> _end;
    Random _random;
    // Per inner point: sideways offset in the bolt's own frame (x across, y up), each in -1..1.
    std::vector<glm::vec2> _jags;
    float _sinceRefresh = 0.0f;
    bool _registered = false;
};

}  // namespace engine::render
