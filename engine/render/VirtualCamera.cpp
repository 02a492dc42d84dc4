/*
 * Works out where a virtual camera stands and faces, using its targets when set and its own
 * transform otherwise. It also enters the camera in the render system's list and stamps each
 * enabling.
 */
#include "engine/render/VirtualCamera.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

glm::vec3 VirtualCamera::DesiredPosition() const {
    if (engine::Transform* target = _follow.Get()) {
        return target->position() + _followOffset;
    }
    return transform().position();
}

glm::quat VirtualCamera::DesiredRotation() const {
    if (engine::Transform* target = _lookAt.Get()) {
        // Measured from the desired position, so the aim stays right when following moves the view
        // away from this transform.
        const glm::vec3 direction = target->position() - DesiredPosition();
        // This is a squared length: a target within a millionth of a unit gives no usable
        // direction, so the camera's own rotation is used.
        if (glm::dot(direction, direction) > 1e-12f) {
            return engine::Transform::LookRotation(direction);
        }
    }
    return transform().rotation();
}

void VirtualCamera::Awake() {
    gameObject().world().Extension<RenderSystem>().Register(*this);
    _registered = true;
}

void VirtualCamera::OnEnable() {
    if (auto* system = gameObject().world().TryExtension<RenderSystem>()) {
        _activationStamp = system->NextActivationStamp();
    }
}

void VirtualCamera::OnDestroy() {
    if (_registered) {
        if (auto* system = gameObject().world().TryExtension<RenderSystem>()) {
            system->Unregister(*this);
        }
        _registered = false;
    }
}

}  // namespace engine::render
