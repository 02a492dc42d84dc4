#pragma once

#include "engine/core/Component.h"

namespace Velto::Runeclash::UI {

// One unit model of the unit page: a unit of a die in the look of one era (1 to 4).
class RawUnit final : public engine::Component {
public:
    // Authored.
    int _diceId = 0;
    int _unitIndex = 0;
    int _evolLevel = 1;

    bool Matches(int diceId, int unitIndex, int evolLevel) const {
        return _diceId == diceId && _unitIndex == unitIndex && _evolLevel == evolLevel;
    }
};

}  // namespace Velto::Runeclash::UI
