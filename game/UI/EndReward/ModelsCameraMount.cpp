/*
 * Hangs this object's camera on the main camera at the same spot and keeps its field of view
 * equal, so what both draw lines up. Mounting is tried on waking and then in each LateUpdate until
 * a main camera is found, and again if that camera goes away.
 */
#include "game/UI/EndReward/ModelsCameraMount.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Velto::Runeclash::UI {

void ModelsCameraMount::Awake() {
    TryMount();
}

void ModelsCameraMount::LateUpdate() {
    engine::render::Camera* host = _host.Get();
    if (host == nullptr) {
        TryMount();
        return;
    }
    if (auto* own = GetComponent<engine::render::Camera>()) {
        own->SetFieldOfView(host->fieldOfView());
    }
}

void ModelsCameraMount::TryMount() {
    auto* own = GetComponent<engine::render::Camera>();
    engine::render::Camera* main = engine::render::Camera::main();
    if (own == nullptr || main == nullptr || main == own) {
        return;
    }
    _host = main;
    transform().SetParent(&main->transform(), false);
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform().SetLocalRotation({1.0f, 0.0f, 0.0f, 0.0f});
    own->SetFieldOfView(main->fieldOfView());
    // Layers this camera draws are taken from the main camera, or their models would be drawn
    // twice.
    main->SetCullingMask(main->cullingMask() & ~own->cullingMask());
}

}  // namespace Velto::Runeclash::UI
