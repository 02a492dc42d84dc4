#include "game/Templates/PlayersTemplateBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "game/Players/PlayersContainer.h"
#include "game/Templates/TowerTemplateBuilder.h"

engine::TemplateRef<PlayersContainer> PlayersTemplateBuilder::Build() {
    TowerTemplateBuilder::Options blue;
    blue.name = "PlayerTower";
    blue.color = engine::render::Color(0.3f, 0.5f, 0.95f, 1.0f);
    blue.looks = kLooks;
    TowerTemplateBuilder::Options red;
    red.name = "EnemyTower";
    red.color = engine::render::Color(0.9f, 0.3f, 0.25f, 1.0f);
    red.looks = kLooks;
    const auto blueTower = TowerTemplateBuilder::Build(blue);
    const auto redTower = TowerTemplateBuilder::Build(red);
    return engine::Template("PlayersContainer", [blueTower, redTower](engine::GameObject& root) {
        engine::GameObject& playerSpot = root.CreateChild("PlayerSpawnPoint");
        playerSpot.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, kPlayerTowerZ));
        engine::GameObject& enemySpot = root.CreateChild("EnemySpawnPoint");
        enemySpot.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, kEnemyTowerZ));
        enemySpot.transform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));

        auto& players = root.AddComponent<PlayersContainer>();
        players._playerSpawnPoint = &playerSpot.transform();
        players._enemySpawnPoint = &enemySpot.transform();
        players._playerTowerPrefab = blueTower;
        players._enemyTowerPrefab = redTower;
    });
}
