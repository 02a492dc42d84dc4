#include "game/Scenes/BattleStageBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Sounds/BattleSoundPlayer.h"

namespace {

// The built-in plane is 10 x 10 units.
constexpr float kPlaneSize = 10.0f;
// Just below the board's top and the units' feet, so nothing on the field sinks into it.
constexpr float kGroundHeight = -0.02f;

}  // namespace

void BattleStageBuilder::Build(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.CreateGameObject(kCameraName);
    cameraObject.transform().SetPosition(kCameraPosition);
    cameraObject.transform().LookAt(kCameraTarget);
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    camera.SetMainCameraTag(true);
    camera.SetFieldOfView(kFieldOfView);
    camera.SetBackgroundColor(kSkyColor);

    engine::GameObject& sun = scene.CreateGameObject(kLightName);
    sun.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun.AddComponent<engine::render::Light>();

    engine::GameObject& ground = scene.CreateGameObject(kGroundName);
    ground.transform().SetPosition({0.0f, kGroundHeight, 0.0f});
    ground.transform().SetLocalScale({kGroundWidth / kPlaneSize, 1.0f, kGroundLength / kPlaneSize});
    ground.AddComponent<engine::render::MeshRenderer>(
        engine::render::PrimitiveType::Plane,
        std::make_shared<engine::render::Material>(kGroundName, kGroundColor));

    scene.CreateGameObject(kSoundsName).AddComponent<Velto::Runeclash::Sounds::BattleSoundPlayer>();
}
