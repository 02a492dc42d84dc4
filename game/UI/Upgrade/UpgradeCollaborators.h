#pragma once

#include <memory>
#include <vector>

#include "game/Configs/Cube/DiceConfig.h"

class SoundManager;

namespace ResultOwnerSystem {
class ResultOwnersContainer;
}

namespace Velto {
class DiceConfigsController;
}

namespace Velto::Runeclash::Data {
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data

namespace Velto::Velto_Runeclash::Skills {
class ResourceController;
}

namespace Velto::Runeclash::UI {

// What the upgrade pages read and change, handed down by their host. Any may be missing (a page's test):
// a page then shows what it can and changes nothing it cannot reach.
struct UpgradeCollaborators {
    Data::GameBalance* balance = nullptr;
    DiceConfigsController* diceConfigsController = nullptr;
    Data::PlayerSave* playerSave = nullptr;
    ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer = nullptr;
    Velto_Runeclash::Skills::ResourceController* resourceController = nullptr;

    // The rows of the die's level list; the last one is the MAX row.
    static int LevelRows(const Data::DiceConfig& dice);
    // The saved upgrade level, read within 1 and the MAX row (a saved level out of range reads so).
    int Level(const Data::DiceConfig& dice) const;
    // The amount of the die's colour experience.
    int Experience(const Data::DiceConfig& dice) const;
    bool Owns(int diceId) const;
    // The current configuration of the die at that position of the balance's dice; none past the end.
    std::shared_ptr<Data::DiceConfig> DiceAt(int index) const;
    int DiceCount() const;
    // The owned dice in the balance's order, the switch arrows' sequence; `position` gets the index of the
    // die with that id among them, -1 when it is not owned.
    std::vector<std::shared_ptr<Data::DiceConfig>> OwnedDice(int diceId, int& position) const;
};

}  // namespace Velto::Runeclash::UI
