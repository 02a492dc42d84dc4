/*
 * Ties a MountedChargeSkillConfig to the id, level and open flag that SkillBase keeps; no wrap is
 * overridden, so the class adds only typed access to its configuration.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/MountedChargeSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// MountedCharge (22). It has no effect: the unit's parts pass through.
class MountedChargeSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const MountedChargeSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    MountedChargeSkill(const MountedChargeSkillConfig& config, OpenSkillManager* openSpellManager,
                       LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const MountedChargeSkillConfig& Config() const { return _config; }

private:
    // The same object that SkillBase holds as a SkillConfigBase, kept under its own type so that
    // Config() needs no cast.
    const MountedChargeSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
