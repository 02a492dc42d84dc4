/*
 * Forwards its dependencies to SkillBase and keeps the config under its concrete type; no base
 * method is replaced.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/GuardiansWrathSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// GuardiansWrath (8). It has no effect: the unit's parts pass through.
class GuardiansWrathSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const GuardiansWrathSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The base is built before _config is bound, but both receive the same object.
    GuardiansWrathSkill(const GuardiansWrathSkillConfig& config, OpenSkillManager* openSpellManager,
                        LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const GuardiansWrathSkillConfig& Config() const { return _config; }

private:
    // Only a reference is held, so the owner of the config must keep it alive while the skill
    // exists.
    const GuardiansWrathSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
