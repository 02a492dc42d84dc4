#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Velto {

// One arrow of a rain: a curved flight of _timeSpeedMove seconds (game time) from where it was taken to its
// target's current position, looking at the target, then back to the pool.
class ArrowRainMove final : public engine::Component {
public:
    ArrowRainMove() = default;

    // Sets the target and starts the flight.
    void Setup(engine::Transform& target);

    float _timeSpeedMove = 0.6f;
    engine::Transform* _model = nullptr;  // the arrow's look; the flight turns the whole object

    void OnDisable() override;
    void OnDestroy() override;

private:
    void Move();

    engine::Ref<engine::GameObject> _target;
    // Where the target last was: a target gone mid-flight still gets the arrow there.
    glm::vec3 _lastTarget{0.0f};
    engine::tween::Tween _move;
};

}  // namespace Velto
