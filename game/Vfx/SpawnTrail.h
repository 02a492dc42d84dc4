#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine::render {
class TrailRenderer;
}

class ISpawnTrailOwner;

// The coloured trail on which a unit travels from its die to the tower's spawn point: a 0.3 s linear jump in
// the die's colour, the callback at its end, and back to the pool 0.15 s later.
class SpawnTrail final : public engine::Component {
public:
    SpawnTrail() = default;

    void Animate(const ISpawnTrailOwner& owner, const glm::vec3& targetPosition,
                 std::function<void()> callback);
    void CreateGradient(const engine::render::Color& color, engine::render::TrailRenderer* trail);

    float _duration = 0.3f;
    float _delayFadeTrail = 0.15f;
    float _jumpPower = 1.0f;
    int _jumpCount = 1;
    glm::vec3 _offsetUnit{0.0f, 5.0f, -1.0f};
    float _alphaForPath = 0.75f;
    engine::render::TrailRenderer* _trail = nullptr;

    void OnDisable() override;

private:
    engine::tween::Tween _tween;
    engine::tween::Tween _fade;
};
