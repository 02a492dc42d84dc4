/*
 * Binds the two sides of a round and their board into the game scene's container, then connects
 * them to services that other installers may register. Installation checks both scene objects,
 * queues the registrations and leaves a callback; the callback does the connecting once the
 * container exists.
 */
#include "game/Installers/PlayersInstaller.h"

#include <stdexcept>

#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/Level/IRoundPlayers.h"
#include "game/Players/EnemyAI.h"
#include "game/Players/Player.h"
#include "game/Players/PlayersContainer.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Templates/SceneUnitTemplates.h"
#include "game/Templates/UnitTemplateLibrary.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Utils/GlobalGameEventBus.h"

void PlayersInstaller::InstallBindings(engine::di::ContainerBuilder& builder) {
    // Both checks come before the first registration, so a throw leaves the builder untouched, and
    // the pointers are dereferenced further down.
    if (_playersContainer == nullptr) {
        throw std::logic_error("PlayersInstaller has no players container");
    }
    if (_resultOwnersContainer == nullptr) {
        throw std::logic_error("PlayersInstaller has no board");
    }
    // The unit templates that the dice faces, the waves and the revive name.
    builder.RegisterAs<SceneUnitTemplates, UnitTemplateLibrary>();
    // 1
    builder.Register<Player>();
    // 2 (the round flow reaches it as IRoundPlayers)
    builder.RegisterInstanceAs<PlayersContainer, PlayersContainer, IRoundPlayers>(*_playersContainer);
    // 3
    builder.RegisterInstance(*_resultOwnersContainer);
    // 4
    builder.Register<EnemyAI>();

    // The lambda captures this installer by raw pointer, so the installer must still be alive when
    // the container is built.
    builder.OnBuilt([this](engine::di::Container& container) { WakeUp(container); });
}

void PlayersInstaller::WakeUp(engine::di::Container& container) {
    using Velto::Velto_Runeclash::Skills::SelectedSkillsManager;
    // A scene that doesn't register the skills manager skips both setters instead of failing.
    if (auto* skills = container.TryResolve<SelectedSkillsManager>()) {
        _playersContainer->SetSelectedSkillsManager(skills);
        _resultOwnersContainer->SetSelectedSkillsManager(skills);
    }
    if (auto* bars = container.TryResolve<HealthBarsContainer>()) {
        _playersContainer->SetHealthBarsContainer(bars);
    }
}
