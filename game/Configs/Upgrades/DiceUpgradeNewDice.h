#pragma once

#include <memory>

#include "game/Configs/Upgrades/DiceUpgradeConfigBase.h"

namespace Velto {

// A card that puts the die `DiceId` on the board.
class DiceUpgradeNewDice : public DiceUpgradeConfigBase {
public:
    DiceUpgradeNewDice() { UpgradeType = Velto::UpgradeType::Dice; }

    std::shared_ptr<DiceUpgradeConfigBase> Clone() const override {
        return std::make_shared<DiceUpgradeNewDice>(*this);
    }
};

}  // namespace Velto
