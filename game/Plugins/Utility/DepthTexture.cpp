/*
 * Finds the camera in Awake, where a missing one throws, and turns on its depth texture in Start.
 */
#include "game/Plugins/Utility/DepthTexture.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void DepthTexture::Awake() {
    _cam = GetComponent<engine::render::Camera>();
    if (!_cam) {
        throw std::logic_error("DepthTexture on '" + gameObject().name() +
                               "' needs a Camera on the same object");
    }
}

void DepthTexture::Start() {
    // Get() is tested again, so a null reference here is skipped.
    if (engine::render::Camera* camera = _cam.Get()) {
        camera->SetDepthTextureMode(true);
    }
}
