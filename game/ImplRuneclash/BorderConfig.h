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
class Border;
}

namespace Velto::Runeclash {

// Fills one face of a die from the die's current-era configuration at its saved level: unit, count (at least
// 1), statistics, icon and number. Refilled at every round start, so counts added during a round last until
// the next one.
class BorderConfig final : public engine::Component {
public:
    BorderConfig() = default;

    void Init(DiceConfigsController* diceConfigsController, GlobalGameEventBus* eventBus,
              Data::PlayerSave* playerSave, int diceId);
    void UpdateStats();
    void SetId(int id) { _id = id; }
    int Id() const { return _id; }
    int DiceId() const { return _diceId; }

    void OnDestroy() override;

private:
    void OnRoundStarted(GameEvent e, const std::any& payload);

    int _id = 0;
    int _diceId = 0;
    ResultOwnerSystem::Border* _border = nullptr;
    DiceConfigsController* _diceConfigsController = nullptr;
    GlobalGameEventBus* _eventBus = nullptr;
    Data::PlayerSave* _playerSave = nullptr;
};

}  // namespace Velto::Runeclash
