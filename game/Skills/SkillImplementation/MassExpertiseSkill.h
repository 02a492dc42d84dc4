/*
 * Declares a skill that decorates a unit's action through its one override, WrapAction, with the
 * strength taken from the config.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/MassExpertiseSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// MassSpecialization (27). Its value at the level of the wrapping fixes the unit's effect for that life.
class MassExpertiseSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const MassExpertiseSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The typed reference is kept beside the base's use of the config so that WrapAction can ask
    // it for a value.
    MassExpertiseSkill(const MassExpertiseSkillConfig& config, OpenSkillManager* openSpellManager,
                       LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const MassExpertiseSkillConfig& Config() const { return _config; }

    // Pass the current action by move where possible and keep the returned one.
    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer container) override;

private:
    // Must outlive the skill, which does not own it.
    const MassExpertiseSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
