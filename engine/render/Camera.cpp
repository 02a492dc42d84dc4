/*
 * Converts between world, viewport and screen space for a camera and keeps it listed in its
 * world's RenderSystem between Awake() and OnDestroy(). Everything in pixels starts from
 * TargetSize(), scaled by _rect in pixelRect(), which also gives the aspect used by the
 * projection. Screen conversions go through viewport space, and rays are built from two
 * unprojected points. The static lookups search the current world's list and come back empty when
 * there is no world or render system.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

Camera::Camera() = default;

Camera* Camera::main() {
    World* world = World::TryCurrent();
    RenderSystem* system = world ? world->TryExtension<RenderSystem>() : nullptr;
    if (system == nullptr) {
        return nullptr;
    }
    for (Camera* camera : system->cameras()) {
        if (camera->_mainTag && camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> result;
    World* world = World::TryCurrent();
    RenderSystem* system = world ? world->TryExtension<RenderSystem>() : nullptr;
    if (system != nullptr) {
        for (Camera* camera : system->cameras()) {
            if (camera->isActiveAndEnabled()) {
                result.push_back(camera);
            }
        }
    }
    return result;
}

void Camera::Awake() {
    gameObject().world().Extension<RenderSystem>().Register(*this);
    _registered = true;
}

void Camera::OnDestroy() {
    // Unregisters only a camera whose Awake() ran, and only once.
    if (_registered) {
        if (auto* system = gameObject().world().TryExtension<RenderSystem>()) {
            system->Unregister(*this);
        }
        _registered = false;
    }
}

void Camera::SetDepthTextureMode(bool value) {
    if (!value) {
        _depthTexture.reset();
    } else if (!_depthTexture) {
        // Made only when there is none yet, so switching the mode on twice keeps the handle others
        // may already share.
        _depthTexture = std::make_shared<DepthTextureHandle>();
    }
}

void Camera::SetFieldOfView(float degrees) {
    // Keeps the half angle between 0.5 and 89.5 degrees, where its tangent is positive and finite,
    // as both the projection and its inverse need.
    _fieldOfView = std::clamp(degrees, 1.0f, 179.0f);
}

glm::ivec2 Camera::TargetSize() const {
    if (_target) {
        return {_target->width(), _target->height()};
    }
    if (auto* system = gameObject().world().TryExtension<RenderSystem>()) {
        return system->screenSize();
    }
    return RenderSystem::kDefaultScreenSize;
}

Rect Camera::pixelRect() const {
    const glm::ivec2 size = TargetSize();
    // A rect of {0.5, 0, 0.5, 1} on a 540 by 960 target gives {270, 0, 270, 960}, the right half.
    return {_rect.x * static_cast<float>(size.x), _rect.y * static_cast<float>(size.y),
            _rect.width * static_cast<float>(size.x), _rect.height * static_cast<float>(size.y)};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An area without height gets a square aspect instead of a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // The camera's frame without scale: x right, y up, z forward.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    if (_orthographic) {
        const float h = _orthographicSize;
        // The size fixes the height and the width follows: size 5 on a 540 by 960 area spans 5 up
        // and 2.8125 to each side.
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, _near, _far);
    }
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect(), _near, _far);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 eye = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * eye;
    // In perspective clip.w equals eye.z, so it is zero for a point in the camera's own plane.
    // Such a point has no projection and is reported at the centre.
    if (clip.w == 0.0f) {
        return {0.5f, 0.5f, eye.z};
    }
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Maps -1..1 to 0..1 but returns the eye distance as z, which is what ViewportToWorldPoint()
    // needs to go back. Behind a perspective camera z is negative and x and y come out mirrored,
    // so check z first.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, eye.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const Rect r = pixelRect();
    // An empty pixel area maps to 0 instead of dividing by zero.
    return {r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    glm::vec3 eye;
    if (_orthographic) {
        eye = {ndcX * _orthographicSize * aspect(), ndcY * _orthographicSize, viewport.z};
    } else {
        // Half the view's height at distance 1. With a 60 degree field of view it is about 0.577,
        // so the top edge at distance 10 lies about 5.77 above the axis.
        const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
        eye = {ndcX * viewport.z * tanHalf * aspect(), ndcY * viewport.z * tanHalf, viewport.z};
    }
    return transform().position() + transform().rotation() * eye;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport, _near});
    const glm::vec3 farPoint = ViewportToWorldPoint({viewport, _far});
    // Two depths at one viewport point give the direction in both modes: parallel rays when
    // orthographic, spreading ones in perspective. The far plane must lie beyond the near one, or
    // the direction is reversed or undefined.
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // The zero z is dropped again, as the ray uses the near and far distances instead.
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0.0f})));
}

}  // namespace engine::render
