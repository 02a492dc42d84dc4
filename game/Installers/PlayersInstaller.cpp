#include "game/Installers/PlayersInstaller.h"

#include <stdexcept>

void PlayersInstaller::InstallBindings(engine::di::ContainerBuilder& builder) {
    if (_playersContainer == nullptr) {
        throw std::logic_error("PlayersInstaller has no players container");
    }
    // 1: Player
    // 2: the scene's players container
    builder.RegisterInstance(*_playersContainer);
    // 3: the scene's board (ResultOwnersContainer)
    // 4: EnemyAI
}
