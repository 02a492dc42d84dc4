/*
 * Switches the unit models by die, unit and era, and finds the shown one by reading the active
 * flags back, so no separate record of the choice can disagree with the scene.
 */
#include "game/UI/Upgrade/RawUnitView.h"

#include "engine/core/GameObject.h"

namespace Velto::Runeclash::UI {

void RawUnitView::Show(int diceId, int unitIndex, int evolLevel) {
    for (const auto& model : _rawUnits) {
        if (RawUnit* unit = model.Get()) {
            unit->gameObject().SetActive(unit->Matches(diceId, unitIndex, evolLevel));
        }
    }
}

RawUnit* RawUnitView::Shown() const {
    for (const auto& model : _rawUnits) {
        if (RawUnit* unit = model.Get(); unit != nullptr && unit->gameObject().activeSelf()) {
            return unit;
        }
    }
    return nullptr;
}

}  // namespace Velto::Runeclash::UI
