#pragma once

#include <vector>

#include "game/Configs/Units/UnitStats.h"

namespace Velto {

// A unit's statistics by level; entry 0 is the unit at the die level where it first stands on a face
// (and, for a unit template, its default statistics).
class AssetUnitStats {
public:
    std::vector<Runeclash::Data::UnitStats> Stats;

    // No clamping: an index outside the list is the caller's error (throws std::out_of_range).
    const Runeclash::Data::UnitStats& operator[](int index) const {
        return Stats.at(static_cast<std::size_t>(index));
    }
    Runeclash::Data::UnitStats& operator[](int index) { return Stats.at(static_cast<std::size_t>(index)); }
};

}  // namespace Velto
