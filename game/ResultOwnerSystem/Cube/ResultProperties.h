#pragma once

#include <string>

#include "game/Configs/Units/UnitStats.h"

namespace ResultOwnerSystem {

// What one face of a die spawns per throw: a unit template (by name), how many, and their statistics. A new
// result has no unit, count 0 and zero statistics, and spawns nothing.
class ResultProperties {
public:
    void Init(int unitId, int count, std::string unitPrefab, const Velto::Runeclash::Data::UnitStats& stats);
    // Face cards raise the count for the rest of the round.
    void AddCount(int value) { _count += value; }

    // The unit template's name; empty for a result without units.
    const std::string& UnitPrefab() const { return _unitPrefab; }
    bool HasUnit() const { return !_unitPrefab.empty(); }
    int UnitId() const { return _unitId; }
    int Count() const { return _count; }
    const Velto::Runeclash::Data::UnitStats& Stats() const { return _stats; }
    void SetStats(const Velto::Runeclash::Data::UnitStats& stats) { _stats = stats; }

private:
    int _unitId = 0;
    std::string _unitPrefab;
    int _count = 0;
    Velto::Runeclash::Data::UnitStats _stats;
};

}  // namespace ResultOwnerSystem
