#pragma once

#include <string>
#include <vector>

#include "game/ImplRuneclash/LotteryItem.h"

namespace Velto {
class DiceUpgradeSide;
}
namespace Velto::Runeclash::Data {
class DiceConfig;
}

namespace Velto::Runeclash {

// The card-kind lottery and the side filler of the upgrade offers.
//
// The lottery draws from a generator of its own (uniform doubles in [0, 1)), one per world, seeded from the
// world's seed when first used, so a seeded run repeats its offers. Every other choice here uses the world's
// generator.
class DiceUpgradePicker {
public:
    DiceUpgradePicker() = delete;

    // One weighted draw: each entry's chance becomes clamp(Chance + addChance, 1, 100); the running sums are
    // written to the entries' Weight, and the first entry whose Weight reaches r * total is chosen (r from
    // the lottery's generator); 0 when none does. An empty lottery raises std::invalid_argument.
    static int GetRandomUpgradeIndex(std::vector<LotteryItem>& lottery, float addChance);

    // Spends the points on random faces of the die at that level: at most three faces, each gaining
    // 1..(points left / face cost) units, until the points no longer reach the cheapest face the filler may
    // still choose. A die of one unit kind, after three single units on three faces, gets one unit on every
    // face instead. Writes Picked, Description and Icons (each picked face's unit menu icon at
    // GetBorderIcon; empty when the unit has no such icon).
    static void FillSides(DiceUpgradeSide& upgrade, const Data::DiceConfig& dice, int lvl,
                          int availablePoints);

    // "SINGLE SIDE", "TWO SIDES", "THREE SIDES", else "ALL SIDES".
    static std::string GetDescription(int countSides);
    // The menu icon a side card shows: 0 for one face, 1 for two or three, else 2.
    static int GetBorderIcon(int countSides);

    // For tests: the current world's next lottery draws, used in order before its generator's.
    static void SetNextDraws(std::vector<double> draws);
};

}  // namespace Velto::Runeclash
