#pragma once

#include <any>

#include "engine/core/Component.h"
#include "game/Utils/GameEvent.h"

namespace Velto {
class DiceConfigsController;
class GlobalGameEventBus;
}  // namespace Velto
namespace Velto::Runeclash::Data {
class PlayerSave;
}
namespace ResultOwnerSystem {
class Cube;
class ResultOwner;
}  // namespace ResultOwnerSystem

namespace Velto::Runeclash {

// The die id of a holder, and its cooldown from the die's level row (set at creation and every round start).
class ResultOwnerConfig final : public engine::Component {
public:
    ResultOwnerConfig() = default;

    void Init(DiceConfigsController* diceConfigsController, GlobalGameEventBus* eventBus,
              Data::PlayerSave* playerSave);
    // The holder's cooldown = the Cooldown of the die's level row (current era, saved upgrade level).
    void UpdateStats();
    // The current count of the die's face at that index; 0 for an index outside the faces.
    int GetSpawnCount(int index) const;
    int DiceId() const { return _diceId; }

    void OnDestroy() override;

    // Authored.
    int _diceId = 0;

private:
    void OnRoundStarted(GameEvent e, const std::any& payload);

    ResultOwnerSystem::ResultOwner* _resultOwner = nullptr;
    ResultOwnerSystem::Cube* _cube = nullptr;
    DiceConfigsController* _diceConfigsController = nullptr;
    GlobalGameEventBus* _eventBus = nullptr;
    Data::PlayerSave* _playerSave = nullptr;
};

}  // namespace Velto::Runeclash
