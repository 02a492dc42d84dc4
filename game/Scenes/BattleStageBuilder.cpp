/*
 * Creates the main camera with its brain, then the virtual cameras through one shared template,
 * then the sun and the sound object, all in the scene passed in. The lobby camera alone gets the
 * main priority, while the battle and chest cameras start hidden. The returned list takes the
 * addresses of the camera components in the order they are pushed, so moving a push changes the
 * order of the camera switch.
 */
#include "game/Scenes/BattleStageBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/VirtualCamera.h"
#include "game/CameraController/CamBase/BattleCam.h"
#include "game/CameraController/CamBase/ChestCam.h"
#include "game/CameraController/CamBase/LobbyCam.h"
#include "game/CameraController/CamShaker.h"
#include "game/Sounds/AmbientStarter.h"

namespace {

// The virtual camera is added before T, so it is already on the object when T arrives. The
// reference returned is to a component that lives on the scene's object.
template <class T>
T& MakeCam(engine::Scene& scene, const char* name, const glm::vec3& position, const glm::vec3& target,
           int priority) {
    engine::GameObject& object = scene.CreateGameObject(name);
    object.transform().SetPosition(position);
    // Aiming comes after placing, because the direction to the target depends on where the object
    // stands.
    object.transform().LookAt(target);
    auto& virtualCamera = object.AddComponent<engine::render::VirtualCamera>();
    virtualCamera.SetFieldOfView(BattleStageBuilder::kFieldOfView);
    virtualCamera.SetPriority(priority);
    return object.AddComponent<T>();
}

}  // namespace

CamBases BattleStageBuilder::Build(engine::Scene& scene) {
    // Stands where the battle camera does until the brain first moves it.
    engine::GameObject& cameraObject = scene.CreateGameObject(kCameraName);
    cameraObject.transform().SetPosition(kCameraPosition);
    cameraObject.transform().LookAt(kCameraTarget);
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    camera.SetMainCameraTag(true);
    camera.SetFieldOfView(kFieldOfView);
    camera.SetBackgroundColor(kSkyColor);
    cameraObject.AddComponent<engine::render::CameraBrain>();

    CamBases cameras;
    cameras.emplace_back(
        &MakeCam<LobbyCam>(scene, kLobbyCamName, kLobbyPosition, kLobbyTarget, CamBase::kMainPriority));
    auto& battleCam =
        MakeCam<BattleCam>(scene, kBattleCamName, kCameraPosition, kCameraTarget, CamBase::kHiddenPriority);
    cameras.emplace_back(&battleCam);
    // The shaker shares the battle camera's object and is given the virtual camera that MakeCam
    // put there.
    battleCam.gameObject().AddComponent<Velto::CamShaker>()._camera =
        battleCam.GetComponent<engine::render::VirtualCamera>();
    cameras.emplace_back(
        &MakeCam<ChestCam>(scene, kChestCamName, kChestCamPosition, kChestPoint, CamBase::kHiddenPriority));

    engine::GameObject& sun = scene.CreateGameObject(kLightName);
    sun.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun.AddComponent<engine::render::Light>();

    scene.CreateGameObject(kSoundsName).AddComponent<Velto::Runeclash::Sounds::AmbientStarter>();
    return cameras;
}
