#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Scene.h"
#include "game/Arena/ArenaConfig.h"
#include "game/Configs/GameBalance.h"
#include "game/Templates/EnvironmentTemplateBuilder.h"

// The test arena scene "Arena": the battle camera and the sun over the first era's scenery, the player's
// tower ("PlayerTower") and the enemy's ("EnemyTower") where the game places them, and the scene's context
// whose installer is the ArenaController, with the balance's skill catalogue and the authored fight.
class ArenaSceneBuilder {
public:
    static constexpr const char* kSceneName = "Arena";
    static constexpr const char* kControllerName = "ArenaController";

    // Throws std::invalid_argument without a balance.
    ArenaSceneBuilder(std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance, ArenaConfig config,
                      const std::filesystem::path& assetsDir);

    void operator()(engine::Scene& scene) const;

private:
    std::shared_ptr<Velto::Runeclash::Data::GameBalance> _balance;
    ArenaConfig _config;
    EnvironmentTemplateBuilder::Scenery _scenery;
};
