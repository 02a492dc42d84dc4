#pragma once

#include <vector>

#include "game/Configs/Cube/DiceUnit.h"

namespace Velto {

// The units of one die configuration.
class DiceUnitsConfig {
public:
    int LevelUnlockEpic = 0;       // shown on unit 2's locked button; the real unlock comes from the faces
    int LevelUnlockLegendary = 0;  // the same for unit 3
    std::vector<Runeclash::Data::DiceUnit> Units;
};

}  // namespace Velto
