/*
 * Ties a TimeWarpSkillConfig to the id, level and open flag in SkillBase, without overriding a
 * wrap.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/TimeWarpSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// TimeWarp (6). It has no effect: the unit's parts pass through.
class TimeWarpSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const TimeWarpSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The managers go straight to the base, which throws on a null one; the class keeps no pointer
    // to them.
    TimeWarpSkill(const TimeWarpSkillConfig& config, OpenSkillManager* openSpellManager,
                  LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const TimeWarpSkillConfig& Config() const { return _config; }

private:
    const TimeWarpSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
