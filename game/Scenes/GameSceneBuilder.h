#pragma once

#include <memory>

#include "engine/core/Scene.h"
#include "game/Configs/GameBalance.h"

// The game scene, at the build index after the bootstrap scene: its scope object with the level and players
// installers, the players container and the entry point.
class GameSceneBuilder {
public:
    static constexpr const char* kSceneName = "Game";

    // Throws std::invalid_argument when the balance is missing.
    explicit GameSceneBuilder(std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance);

    void operator()(engine::Scene& scene) const;

private:
    std::shared_ptr<Velto::Runeclash::Data::GameBalance> _balance;
};
