#pragma once

#include "engine/core/TemplateRef.h"

class PlayersContainer;

// Builds the players container: the spawn points of both towers (the enemy's turned to face the player's)
// and the two tower templates, each with one look per era.
class PlayersTemplateBuilder {
public:
    static constexpr float kPlayerTowerZ = -20.0f;
    static constexpr float kEnemyTowerZ = 20.0f;

    // Named "PlayersContainer".
    static engine::TemplateRef<PlayersContainer> Build();
};
