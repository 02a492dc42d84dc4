/*
 * Brings a config type to SkillBase and no override, so a unit gets the base treatment.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/MassStunSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// MassStun (13). It has no effect: the unit's parts pass through.
class MassStunSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const MassStunSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Inject has to list the same types in the same order as this constructor.
    MassStunSkill(const MassStunSkillConfig& config, OpenSkillManager* openSpellManager,
                  LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const MassStunSkillConfig& Config() const { return _config; }

private:
    // The config is referenced, not copied, and so must be destroyed after the skill.
    const MassStunSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
