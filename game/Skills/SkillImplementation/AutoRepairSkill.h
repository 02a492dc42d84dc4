/*
 * Gives SkillBase a concrete config and two managers and overrides none of its methods, so a unit
 * is treated just as the base class treats it.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/AutoRepairSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// AutoRepair (7). It has no effect: the unit's parts pass through.
class AutoRepairSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const AutoRepairSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Parameters follow the order listed in Inject; change both together.
    AutoRepairSkill(const AutoRepairSkillConfig& config, OpenSkillManager* openSpellManager,
                    LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const AutoRepairSkillConfig& Config() const { return _config; }

private:
    // A reference, not a copy: the config has to outlive this skill.
    const AutoRepairSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
