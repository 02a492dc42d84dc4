/*
 * Fills a face's result in one go; the count is overwritten, so anything added through AddCount
 * before is lost.
 */
#include "game/ResultOwnerSystem/Cube/ResultProperties.h"

#include <utility>

namespace ResultOwnerSystem {

void ResultProperties::Init(int unitId, int count, std::string unitPrefab,
                            const Velto::Runeclash::Data::UnitStats& stats) {
    _unitId = unitId;
    _count = count;
    _unitPrefab = std::move(unitPrefab);
    _stats = stats;
}

}  // namespace ResultOwnerSystem
