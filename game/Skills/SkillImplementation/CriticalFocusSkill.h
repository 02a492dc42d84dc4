/*
 * Connects a specific config type to the shared SkillBase logic and leaves each base method as it
 * is.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/CriticalFocusSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// CriticalFocus (5). It has no effect: the unit's parts pass through.
class CriticalFocusSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const CriticalFocusSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The config is used twice: the base receives it first, then the member binds to the same
    // object.
    CriticalFocusSkill(const CriticalFocusSkillConfig& config, OpenSkillManager* openSpellManager,
                       LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const CriticalFocusSkillConfig& Config() const { return _config; }

private:
    // The skill does not own the config, which therefore has to live longer than it.
    const CriticalFocusSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
