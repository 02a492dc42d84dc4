#pragma once

#include "engine/core/Component.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IInstaller.h"
#include "game/Level/IRoundPlayers.h"

// The game scene's registrations of the two sides and the board. Sits on the scene's scope object beside
// LevelInstaller; the scene's builder hands it the scene's players container.
class PlayersInstaller : public engine::Component, public engine::di::IInstaller {
public:
    void SetPlayersContainer(IRoundPlayers* playersContainer) { _playersContainer = playersContainer; }

    // Throws std::logic_error when the players container has not been set.
    void InstallBindings(engine::di::ContainerBuilder& builder) override;

private:
    IRoundPlayers* _playersContainer = nullptr;
};
