#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/Configs/Upgrades/DiceUpgradeConfigBase.h"

namespace Velto {

// A card that adds units to chosen faces of a die on the board.
class DiceUpgradeSide : public DiceUpgradeConfigBase {
public:
    DiceUpgradeSide() { UpgradeType = Velto::UpgradeType::Sides; }

    std::shared_ptr<DiceUpgradeConfigBase> Clone() const override {
        return std::make_shared<DiceUpgradeSide>(*this);
    }

    // (face index from 0, units added), in the order the faces were first picked.
    std::vector<std::pair<int, int>> Picked;
    int TotalPointsUp = 0;
};

}  // namespace Velto
