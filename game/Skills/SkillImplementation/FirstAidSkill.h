/*
 * Couples SkillBase to its config without overriding any base method.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/FirstAidStrikeSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// FirstAid (12). It has no effect: the unit's parts pass through.
class FirstAidSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const FirstAidStrikeSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The config type is FirstAidStrikeSkillConfig, with a word the skill's own name lacks; Inject
    // must name that same type for the constructor to match.
    FirstAidSkill(const FirstAidStrikeSkillConfig& config, OpenSkillManager* openSpellManager,
                  LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const FirstAidStrikeSkillConfig& Config() const { return _config; }

private:
    // Not owned; it has to outlive the skill.
    const FirstAidStrikeSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
