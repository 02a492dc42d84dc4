#pragma once

#include <string>

#include "engine/core/TemplateRef.h"
#include "engine/render/Color.h"
#include "game/Unit/PlayerType.h"

class MainTower;

// Builds a tower template: the tower (aim line, radius, three spawn points in front of it, its own health
// bar, trail template), one look per environment (standing and destroyed models of primitives), and its
// sound and spawn-effect components. The tower's front (+Z of its rotation) faces the enemy.
class TowerTemplateBuilder {
public:
    struct Options {
        std::string name = "Tower";
        engine::render::Color color{0.5f, 0.5f, 0.5f, 1.0f};
        int looks = 1;  // environments
        int spawnPoints = 3;
        float spawnSpacing = 2.0f;  // across the front
        float spawnForward = 4.0f;  // in front of the tower
        float offsetDistance = 5.0f;
        bool useTransparent = true;
    };

    static engine::TemplateRef<MainTower> Build(const Options& options);
    // The player's ("PlayerTower", blue) and the enemy's ("EnemyTower", red) towers.
    static engine::TemplateRef<MainTower> Blue();
    static engine::TemplateRef<MainTower> Red();
};
