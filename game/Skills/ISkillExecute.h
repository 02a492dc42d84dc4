#pragma once

#include <memory>

#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IAction.h"
#include "game/Unit/Interfaces/IDamagable.h"

namespace Velto::Velto_Runeclash::Skills {

// What a skill does to a unit when the unit is spawned. Each wrap takes the unit's current outermost part and
// returns the part the unit will use; the container is the unit's record of its parts (a copy per skill).
class ISkillExecute {
public:
    virtual ~ISkillExecute() = default;

    virtual std::shared_ptr<UnitSystem::IAction> WrapAction(
        std::shared_ptr<UnitSystem::IAction> currentAction, ComponentContainer container) = 0;
    virtual std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                                      ComponentContainer container) = 0;
    virtual void WrapPassiveBuff(ComponentContainer container) = 0;
};

}  // namespace Velto::Velto_Runeclash::Skills
