/*
 * Sends its config and managers to SkillBase and overrides none of the base methods.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/MidasTouchSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// MidasTouch (1). It has no effect: the unit's parts pass through.
class MidasTouchSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const MidasTouchSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Base and member share one config object; the order of arguments is that of Inject.
    MidasTouchSkill(const MidasTouchSkillConfig& config, OpenSkillManager* openSpellManager,
                    LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const MidasTouchSkillConfig& Config() const { return _config; }

private:
    // Cannot be rebound after construction, and the config it names must outlive the skill.
    const MidasTouchSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
