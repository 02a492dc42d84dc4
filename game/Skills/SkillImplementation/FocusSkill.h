/*
 * Hands config and managers to SkillBase and relies on the base for all handling of units.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/FocusSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Focus (30). It has no effect: the unit's parts pass through.
class FocusSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const FocusSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // These parameters and the types in Inject share one order, which has to be kept.
    FocusSkill(const FocusSkillConfig& config, OpenSkillManager* openSpellManager,
               LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const FocusSkillConfig& Config() const { return _config; }

private:
    // Stays tied to the object given at construction, which must outlive the skill.
    const FocusSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
