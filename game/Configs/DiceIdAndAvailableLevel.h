#pragma once

#include <memory>
#include <vector>

#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Cube/TypeDice.h"

namespace Velto::Runeclash::Data {

// A die of the game: owned from `AvailableAfterLevel` on, one configuration per era from the era
// holding that level to the last era.
struct DiceIdAndAvailableLevel {
    Data::TypeDice TypeDice = Data::TypeDice::blue;
    int Id = 0;
    int AvailableAfterLevel = 0;  // player level
    std::vector<std::shared_ptr<DiceConfig>> DiceConfigs;
};

}  // namespace Velto::Runeclash::Data
