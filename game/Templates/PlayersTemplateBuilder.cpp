/*
 * Makes a template for the object that holds both towers' spawn points and tower templates, by
 * building two child objects and pointing a PlayersContainer at them.
 */
#include "game/Templates/PlayersTemplateBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "game/Players/PlayersContainer.h"
#include "game/Templates/TowerTemplateBuilder.h"

engine::TemplateRef<PlayersContainer> PlayersTemplateBuilder::Build() {
    // Captured by value below, so the template stays usable after this call has returned.
    const auto blueTower = TowerTemplateBuilder::Blue();
    const auto redTower = TowerTemplateBuilder::Red();
    return engine::Template("PlayersContainer", [blueTower, redTower](engine::GameObject& root) {
        engine::GameObject& playerSpot = root.CreateChild("PlayerSpawnPoint");
        playerSpot.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, kPlayerTowerZ));
        engine::GameObject& enemySpot = root.CreateChild("EnemySpawnPoint");
        enemySpot.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, kEnemyTowerZ));
        // Half a turn about the y axis maps local +z to -z, from z = 20 towards z = -20.
        enemySpot.transform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));

        auto& players = root.AddComponent<PlayersContainer>();
        players._playerSpawnPoint = &playerSpot.transform();
        players._enemySpawnPoint = &enemySpot.transform();
        players._playerTowerPrefab = blueTower;
        players._enemyTowerPrefab = redTower;
    });
}
