/*
 * Records where a moving object has been and forgets points as they age. LateUpdate samples on the
 * game clock; the render system later reads positions, ages and colours to build the ribbon.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

void TrailRenderer::Awake() {
    gameObject().world().Extension<RenderSystem>().Register(*this);
    _registered = true;
}

void TrailRenderer::OnDestroy() {
    if (_registered) {
        if (auto* system = gameObject().world().TryExtension<RenderSystem>()) {
            system->Unregister(*this);
        }
        _registered = false;
    }
}

Color TrailRenderer::ColorAt(float place) const {
    Color color = _colorGradient ? Color(_colorGradient->Evaluate(place))
                                 : startColor + (endColor - startColor) * place;
    if (const std::optional<Color> base = _block.GetColor(PropertyId(kBaseColorName))) {
        color = Color(base->r, base->g, base->b, color.a);
    }
    return color;
}

void TrailRenderer::LateUpdate() {
    Sample(engine::Time::time());
}

void TrailRenderer::Sample(float now) {
    _now = now;
    // With time at 0.5, a point born at 2.0 goes at 2.5.
    const auto expired = [&](const Point& p) { return now - p.birth >= time; };
    if (_ordered && std::isfinite(now)) {
        // A later birth is no older: the expired points are a run at the front.
        _points.erase(_points.begin(), std::find_if_not(_points.begin(), _points.end(), expired));
    } else {
        // Births may be out of order here, so each point has to be tested.
        std::erase_if(_points, expired);
    }
    if (_points.empty()) {
        // An empty list is in order again, so the quicker removal from the front can resume.
        _ordered = true;
    }
    if (!emitting) {
        return;
    }
    const glm::vec3 position = transform().position();
    // Expiry has already run, so an object standing still lays a new point once its last one is
    // gone.
    if (_points.empty() || glm::distance(_points.back().position, position) >= minVertexDistance) {
        if (!std::isfinite(now) || (!_points.empty() && !(now >= _points.back().birth))) {
            _ordered = false;
        }
        _points.push_back({position, now});
    }
}

}  // namespace engine::render
