#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/Upgrade/RawUnit.h"

namespace Velto::Runeclash::UI {

// The unit models of the unit page; the one shown is drawn over the screen by a camera of its own.
class RawUnitView final : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<RawUnit>> _rawUnits;

    // Every model active exactly when it matches (die id, unit index, era number).
    void Show(int diceId, int unitIndex, int evolLevel);
    // The active model; none when no model matches.
    RawUnit* Shown() const;
};

}  // namespace Velto::Runeclash::UI
