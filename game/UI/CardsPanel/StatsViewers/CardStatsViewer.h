#pragma once

#include "engine/core/Component.h"
#include "game/Configs/Upgrades/DiceUpgradeConfigBase.h"
#include "game/Configs/Upgrades/UpgradeType.h"

namespace Velto::Runeclash::Data {
class DiceConfig;
class PlayerSave;
}  // namespace Velto::Runeclash::Data
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}

namespace Velto::Runeclash::UI {

// One body of a card, chosen by the card's UpgradeType. The card hands it the profile and the board once
// (either may be none: a body then shows what it can without them).
class CardStatsViewer : public engine::Component {
public:
    // Authored.
    Velto::UpgradeType _type = Velto::UpgradeType::Dice;

    void Init(Data::PlayerSave* playerSave, ResultOwnerSystem::ResultOwnersContainer* board) {
        _playerSave = playerSave;
        _board = board;
    }
    Velto::UpgradeType Type() const { return _type; }

    // `dice` is the current-era configuration of the card's die; none when the card names no known die.
    virtual void Show(const Velto::DiceUpgradeConfigBase& upgrade, const Data::DiceConfig* dice) = 0;

protected:
    Data::PlayerSave* PlayerSave() const { return _playerSave; }
    ResultOwnerSystem::ResultOwnersContainer* Board() const { return _board; }

private:
    // Services of the project and the scene's board; both outlive the scene's screens.
    Data::PlayerSave* _playerSave = nullptr;
    ResultOwnerSystem::ResultOwnersContainer* _board = nullptr;
};

}  // namespace Velto::Runeclash::UI
