/*
 * A thin SkillBase subclass that contributes a config type and no overrides, leaving the handling
 * of units to the base class.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/BladeOfJusticeSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// BladeOfJustice (21). It has no effect: the unit's parts pass through.
class BladeOfJusticeSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const BladeOfJusticeSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Both managers go straight to the base as raw pointers; this class keeps no copy of them.
    BladeOfJusticeSkill(const BladeOfJusticeSkillConfig& config, OpenSkillManager* openSpellManager,
                        LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const BladeOfJusticeSkillConfig& Config() const { return _config; }

private:
    // Bound once at construction and never rebound; the config must outlive the skill.
    const BladeOfJusticeSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
