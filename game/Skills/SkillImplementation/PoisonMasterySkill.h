/*
 * Gives a unit's action a PoisonMasteryBehaviour through WrapAction, while id, level, open flag
 * and events come from SkillBase. Damage handling and passive buffs are left to the base's
 * defaults.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// PoisonMastery (31). Its value at the level of the wrapping fixes the unit's effect for that life.
class PoisonMasterySkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const PoisonMasterySkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // config goes to SkillBase and to _config, so SkillConfig() and Config() refer to one object.
    PoisonMasterySkill(const PoisonMasterySkillConfig& config, OpenSkillManager* openSpellManager,
                       LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const PoisonMasterySkillConfig& Config() const { return _config; }

    // The returned action stands in for the one passed in, which the new behaviour receives.
    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer container) override;

private:
    const PoisonMasterySkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
