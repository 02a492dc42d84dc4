/*
 * Specialises SkillBase by config type alone: the constructor forwards its three dependencies and
 * no base method is overridden.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/ExperienceBookSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// ExperienceBook (9). It has no effect: the unit's parts pass through.
class ExperienceBookSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const ExperienceBookSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The order of the parameters is the order of the types in Inject, so edit the two as a pair.
    ExperienceBookSkill(const ExperienceBookSkillConfig& config, OpenSkillManager* openSpellManager,
                        LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const ExperienceBookSkillConfig& Config() const { return _config; }

private:
    // A non-owning reference that must remain valid for the skill's whole life.
    const ExperienceBookSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
