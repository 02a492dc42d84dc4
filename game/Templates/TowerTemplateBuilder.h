#pragma once

#include <string>

#include "engine/core/TemplateRef.h"
#include "engine/render/Color.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/Unit/PlayerType.h"

class MainTower;

// Builds a tower template: the tower (aim line, radius, three spawn points in front of it, its own health
// bar, trail template), one look per environment (standing and destroyed models of primitives), and its
// sound and spawn-effect components. The tower's front (+Z of its rotation) faces the enemy.
class TowerTemplateBuilder {
public:
    // One look per era: the look shown is the era's index (PlayerSave.GetIndexEnvironmentView).
    static constexpr int kEraLooks =
        static_cast<int>(Velto::Runeclash::Data::ThresholdEvolutionsManager::ThresholdEvolutions.size());

    struct Options {
        std::string name = "Tower";
        engine::render::Color color{0.5f, 0.5f, 0.5f, 1.0f};
        int looks = kEraLooks;
        int spawnPoints = 3;
        float spawnSpacing = 2.0f;  // across the front
        float spawnForward = 4.0f;  // in front of the tower
        float offsetDistance = 5.0f;
        bool useTransparent = true;
    };

    static engine::TemplateRef<MainTower> Build(const Options& options);
    // The player's ("PlayerTower", blue) and the enemy's ("EnemyTower", red) towers, with a look per era.
    static engine::TemplateRef<MainTower> Blue();
    static engine::TemplateRef<MainTower> Red();
};
