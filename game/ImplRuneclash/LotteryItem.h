#pragma once

#include "game/Configs/Upgrades/TypeTriggerUpgrade.h"

namespace Velto::Runeclash {

// One entry of the card-kind lottery: its kind, how often it may be drawn in one offer, its chance, and the
// running weight the draw writes.
struct LotteryItem {
    TypeTriggerUpgrade TypeTrigger = TypeTriggerUpgrade::Classic;
    int Limit = 1;
    float Chance = 100.0f;
    double Weight = 0.0;
};

}  // namespace Velto::Runeclash
