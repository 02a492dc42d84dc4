/*
 * Copies the configured values of one die face onto the Border that shares its object, first at
 * setup and again at each round start. Init stores the collaborators, fills the face and then
 * subscribes; the round event runs the same fill, and OnDestroy ends the subscription.
 */
#include "game/ImplRuneclash/BorderConfig.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Data/PlayerSave.h"
#include "game/ResultOwnerSystem/Cube/Border.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Runeclash {

// SetId belongs before this call: the first fill happens in here and reads _id, which is 0 until
// set.
void BorderConfig::Init(DiceConfigsController* diceConfigsController, GlobalGameEventBus* eventBus,
                        Data::PlayerSave* playerSave, int diceId) {
    _diceConfigsController = diceConfigsController;
    _eventBus = eventBus;
    _playerSave = playerSave;
    _diceId = diceId;
    _border = GetComponent<ResultOwnerSystem::Border>();
    UpdateStats();
    if (_eventBus != nullptr) {
        _eventBus->SubscribeTo(GameEvent::RoundStarted, this, &BorderConfig::OnRoundStarted);
    }
}

// A missing collaborator, configuration or unit leaves the face exactly as it was, since nothing
// is written to the border before the last check.
void BorderConfig::UpdateStats() {
    if (_border == nullptr || _diceConfigsController == nullptr || _playerSave == nullptr) {
        return;
    }
    const std::shared_ptr<Data::DiceConfig> config =
        _diceConfigsController->GetCurrentDiceConfigById(_diceId);
    if (!config) {
        return;
    }
    const int lvl = _playerSave->GetDiceUpgradeLvl(_diceId);
    const Data::DiceUnit* unit = config->GetUnitBySide(lvl, _id);
    if (unit == nullptr) {
        return;
    }
    const Data::UnitStats stats = config->GetUnitStatsByLvl(unit->Id, lvl);
    // A configured count of 0 still puts one unit on the face, while 3 stays 3; the printed number
    // is this raised count.
    const int count = std::max(1, config->GetSpawnCount(lvl, _id));
    ResultOwnerSystem::ResultProperties properties;
    properties.Init(unit->Id, count, unit->UnitPrefab, stats);
    _border->SetItemProperties(properties);
    _border->SetIcon(unit->IconOnDice);
    _border->SetText(std::to_string(count));
}

void BorderConfig::OnRoundStarted(GameEvent /*e*/, const std::any& /*payload*/) {
    UpdateStats();
}

void BorderConfig::OnDestroy() {
    if (_eventBus != nullptr) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundStarted, this, &BorderConfig::OnRoundStarted);
    }
}

}  // namespace Velto::Runeclash
