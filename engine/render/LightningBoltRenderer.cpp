/*
 * Builds the jagged line between two objects in two stages. Regenerate draws random offsets
 * without looking at the ends, and Points turns them into world positions each time it is asked.
 * The bolt therefore follows moving objects between refreshes while keeping its shape. LateUpdate
 * only decides when the offsets are replaced.
 */
#include "engine/render/LightningBoltRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

void LightningBoltRenderer::Awake() {
    gameObject().world().Extension<RenderSystem>().Register(*this);
    _registered = true;
    Regenerate();
}

void LightningBoltRenderer::OnDestroy() {
    if (_registered) {
        if (auto* system = gameObject().world().TryExtension<RenderSystem>()) {
            system->Unregister(*this);
        }
        _registered = false;
    }
}

void LightningBoltRenderer::SetSeed(std::uint64_t seed) {
    _random.SetSeed(seed);
    // Redrawn at once, so the shape follows from the new seed without waiting for the next
    // refresh.
    Regenerate();
}

void LightningBoltRenderer::Regenerate() {
    // The two ends never stray, so 8 segments need 7 offsets and a single segment needs none.
    const int inner = std::max(segments, 1) - 1;
    _jags.resize(static_cast<std::size_t>(inner));
    for (glm::vec2& jag : _jags) {
        // Braces evaluate left to right, so x takes the earlier random number and a seed keeps
        // giving the same shape.
        jag = {_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)};
    }
    _sinceRefresh = 0.0f;
}

void LightningBoltRenderer::LateUpdate() {
    _sinceRefresh += engine::Time::deltaTime();
    // An interval of zero or less keeps the jags as they are. Regenerate restarts the count from
    // zero, so one long frame makes one new shape, not several.
    if (refreshInterval > 0.0f && _sinceRefresh >= refreshInterval) {
        Regenerate();
    }
}

bool LightningBoltRenderer::IsDrawn() const {
    const GameObject* start = _start.Get();
    const GameObject* end = _end.Get();
    return start != nullptr && end != nullptr && start->activeInHierarchy() && end->activeInHierarchy();
}

std::vector<glm::vec3> LightningBoltRenderer::Points() const {
    std::vector<glm::vec3> points;
    if (!IsDrawn()) {
        return points;
    }
    const glm::vec3 from = _start->transform().position();
    const glm::vec3 to = _end->transform().position();
    const int count = std::max(segments, 1);
    // A frame across the bolt: `side` level with the ground where it can be, `up` across both.
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    glm::vec3 side(1.0f, 0.0f, 0.0f);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Coinciding ends give no direction to divide by; the world axes set above then serve as the
    // frame.
    if (length > 1e-6f) {
        const glm::vec3 dir = along / length;
        const glm::vec3 cross = glm::cross(dir, glm::vec3(0.0f, 1.0f, 0.0f));
        // A vertical bolt is parallel to the world's up, which leaves no usable cross product, so
        // world X stands in.
        side = glm::length(cross) > 1e-4f ? glm::normalize(cross) : glm::vec3(1.0f, 0.0f, 0.0f);
        up = glm::normalize(glm::cross(side, dir));
    }
    points.reserve(static_cast<std::size_t>(count) + 1);
    points.push_back(from);
    for (int i = 1; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const std::size_t k = static_cast<std::size_t>(i - 1);
        // segments may have changed since the last Regenerate; points without an offset yet stay
        // on the straight line. With 8 segments, i = 4 sits halfway and reads _jags[3].
        const glm::vec2 jag = k < _jags.size() ? _jags[k] : glm::vec2(0.0f);
        points.push_back(from + along * t + (side * jag.x + up * jag.y) * jitter);
    }
    points.push_back(to);
    return points;
}

}  // namespace engine::render
