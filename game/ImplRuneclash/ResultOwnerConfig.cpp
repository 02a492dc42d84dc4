/*
 * Gives a die holder the cooldown of its die and reports how many units each face currently
 * carries. Init looks up the holder and the cube on the same object, applies the cooldown and
 * subscribes to round starts, which apply it again at the level saved by then. OnDestroy ends the
 * subscription.
 */
#include "game/ImplRuneclash/ResultOwnerConfig.h"

#include "engine/core/GameObject.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Data/PlayerSave.h"
#include "game/ResultOwnerSystem/Cube/Border.h"
#include "game/ResultOwnerSystem/Cube/Cube.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Runeclash {

// _diceId has to be set before this call, because the cooldown is looked up with it right away.
void ResultOwnerConfig::Init(DiceConfigsController* diceConfigsController, GlobalGameEventBus* eventBus,
                             Data::PlayerSave* playerSave) {
    _diceConfigsController = diceConfigsController;
    _eventBus = eventBus;
    _playerSave = playerSave;
    _resultOwner = GetComponent<ResultOwnerSystem::ResultOwner>();
    _cube = GetComponent<ResultOwnerSystem::Cube>();
    UpdateStats();
    if (_eventBus != nullptr) {
        _eventBus->SubscribeTo(GameEvent::RoundStarted, this, &ResultOwnerConfig::OnRoundStarted);
    }
}

// Without a holder, a collaborator or a configuration for the die, the previous cooldown stays in
// force.
void ResultOwnerConfig::UpdateStats() {
    if (_resultOwner == nullptr || _diceConfigsController == nullptr || _playerSave == nullptr) {
        return;
    }
    const std::shared_ptr<Data::DiceConfig> config =
        _diceConfigsController->GetCurrentDiceConfigById(_diceId);
    if (!config) {
        return;
    }
    _resultOwner->SetCooldown(config->GetDiceStatsByLvl(_playerSave->GetDiceUpgradeLvl(_diceId)).Cooldown);
}

// Reads the live border, not the configuration, so units added during a round are counted. Before
// Init there is no cube and the answer is 0, as it is for a face that has no properties yet.
int ResultOwnerConfig::GetSpawnCount(int index) const {
    if (_cube == nullptr || index < 0 || index >= static_cast<int>(_cube->Borders().size())) {
        return 0;
    }
    const auto& properties = _cube->Borders()[static_cast<std::size_t>(index)]->ItemProperties();
    return properties ? properties->Count() : 0;
}

void ResultOwnerConfig::OnRoundStarted(GameEvent /*e*/, const std::any& /*payload*/) {
    UpdateStats();
}

void ResultOwnerConfig::OnDestroy() {
    if (_eventBus != nullptr) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundStarted, this, &ResultOwnerConfig::OnRoundStarted);
    }
}

}  // namespace Velto::Runeclash
