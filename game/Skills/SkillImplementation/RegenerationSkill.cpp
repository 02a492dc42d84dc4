/*
 * Adds a recovery buff to a living unit, sized by the skill's level, instead of wrapping its
 * action or damagable.
 */
#include "game/Skills/SkillImplementation/RegenerationSkill.h"

#include "game/Buff/IBuffable.h"
#include "game/Buff/RecoveryBuff.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Interfaces/IHealth.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillImplementation {

void RegenerationSkill::WrapPassiveBuff(ComponentContainer container) {
    // The null tests must come before IsDie(), which is called through Health. A dead unit, or one
    // lacking either part, gets no buff.
    if (container.BuffReceiver == nullptr || container.Health == nullptr || container.Health->IsDie()) {
        return;
    }
    container.BuffReceiver->Add(std::make_shared<Velto::RecoveryBuff>(
        Velto::EBuff::Recovery, container.Health, kDurationSeconds, _config.GetValue(Level()),
        UnitSystem::SkillBehaviourTools::Effect(_config.Vfx), container.TransformUnit));
}

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillImplementation
