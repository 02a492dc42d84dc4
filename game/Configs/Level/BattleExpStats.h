#pragma once

namespace Velto::Runeclash::Data {

// One in-round level: the experience needed to leave it.
struct BattleExpStats {
    int ExpCap = 0;
};

}  // namespace Velto::Runeclash::Data
