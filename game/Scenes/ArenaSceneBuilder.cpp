/*
 * Fills a scene with all the arena needs: camera, light, scenery, two facing towers and the
 * controller that runs them. The constructor loads the scenery data once, and each call of the
 * builder instantiates from it. The towers are made before the controller's fields are set,
 * because it is given their addresses.
 */
#include "game/Scenes/ArenaSceneBuilder.h"

#include <stdexcept>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/di/SceneContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/Arena/ArenaController.h"
#include "game/Level/EnvironmentSwitcher.h"
#include "game/Scenes/BattleStageBuilder.h"
#include "game/Templates/PlayersTemplateBuilder.h"
#include "game/Templates/TowerTemplateBuilder.h"
#include "game/Tower/MainTower.h"

ArenaSceneBuilder::ArenaSceneBuilder(std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance,
                                     ArenaConfig config, const std::filesystem::path& assetsDir)
    : _balance(std::move(balance)),
      _config(std::move(config)),
      _scenery(EnvironmentTemplateBuilder::LoadFromAssets(assetsDir)) {
    // Tests the member, because the parameter was moved from and is null by now.
    if (_balance == nullptr) {
        throw std::invalid_argument("ArenaSceneBuilder needs the balance");
    }
}

void ArenaSceneBuilder::operator()(engine::Scene& scene) const {
    engine::GameObject& cameraObject = scene.CreateGameObject(BattleStageBuilder::kCameraName);
    cameraObject.transform().SetPosition(BattleStageBuilder::kCameraPosition);
    cameraObject.transform().LookAt(BattleStageBuilder::kCameraTarget);
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    camera.SetMainCameraTag(true);
    camera.SetFieldOfView(BattleStageBuilder::kFieldOfView);
    camera.SetBackgroundColor(BattleStageBuilder::kSkyColor);
    engine::GameObject& sun = scene.CreateGameObject(BattleStageBuilder::kLightName);
    sun.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun.AddComponent<engine::render::Light>();

    engine::GameObject& scenery = engine::Instantiate(EnvironmentTemplateBuilder::Build(_scenery));
    // The scenery template must carry an EnvironmentSwitcher on its root, as the result is used
    // without a null check.
    scenery.GetComponent<EnvironmentSwitcher>()->SwitchToIndex(0);

    // glm::quat takes w first, so this is the identity and the player's tower keeps its template's
    // facing.
    auto& player = engine::Instantiate(TowerTemplateBuilder::Blue(),
                                       glm::vec3(0.0f, 0.0f, PlayersTemplateBuilder::kPlayerTowerZ),
                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Half a turn about the vertical axis: a forward of (0, 0, 1) becomes (0, 0, -1), so the two
    // towers are turned opposite ways.
    auto& enemy = engine::Instantiate(TowerTemplateBuilder::Red(),
                                      glm::vec3(0.0f, 0.0f, PlayersTemplateBuilder::kEnemyTowerZ),
                                      glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));

    engine::GameObject& context = scene.CreateGameObject("SceneContext");
    context.AddComponent<engine::di::SceneContext>();
    // The fields are filled in after AddComponent returns, so nothing that runs inside that call
    // can rely on them.
    auto& arena = context.AddComponent<ArenaController>();
    // Without a skill collection the controller keeps the spells it was constructed with.
    if (_balance->SkillCollection != nullptr) {
        arena._spells = _balance->SkillCollection->Spells();
    }
    arena._config = _config;
    arena._playerTower = &player;
    arena._enemyTower = &enemy;
}
