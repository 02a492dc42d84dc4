/*
 * Ties a WarcrySkillConfig to the state in SkillBase; opening and levelling work as for other
 * skills, with the wraps left at their defaults.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/WarcrySkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Warcry (29). It has no effect: the unit's parts pass through.
class WarcrySkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const WarcrySkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    WarcrySkill(const WarcrySkillConfig& config, OpenSkillManager* openSpellManager,
                LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const WarcrySkillConfig& Config() const { return _config; }

private:
    // Bound once at construction; a reference member also rules out assigning one skill to
    // another.
    const WarcrySkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
