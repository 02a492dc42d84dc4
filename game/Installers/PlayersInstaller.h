#pragma once

#include "engine/core/Component.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IInstaller.h"

class PlayersContainer;
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}

// The game scene's registrations of the two sides and the board. Sits on the scene's scope object beside
// LevelInstaller; the scene's builder hands it the scene's players container and board.
class PlayersInstaller : public engine::Component, public engine::di::IInstaller {
public:
    void SetPlayersContainer(PlayersContainer* playersContainer) { _playersContainer = playersContainer; }
    void SetResultOwnersContainer(ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer) {
        _resultOwnersContainer = resultOwnersContainer;
    }

    // Throws std::logic_error when the players container or the board has not been set.
    void InstallBindings(engine::di::ContainerBuilder& builder) override;

    // The step run once the game scene's container has been built: hands the sides and the board the
    // services that are optional for them.
    void WakeUp(engine::di::Container& container);

private:
    PlayersContainer* _playersContainer = nullptr;
    ResultOwnerSystem::ResultOwnersContainer* _resultOwnersContainer = nullptr;
};
