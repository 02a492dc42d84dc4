#pragma once

namespace Velto {

// The card body a card shows. 1 and 2 are not used.
enum class UpgradeType {
    Dice = 0,
    Sides = 3,
    Skill = 4,
};

}  // namespace Velto
