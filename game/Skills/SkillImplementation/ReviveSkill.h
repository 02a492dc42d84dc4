#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/ReviveSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Revive (48). Its unit effect comes later; until then it passes the unit's parts through.
class ReviveSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const ReviveSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    ReviveSkill(const ReviveSkillConfig& config, OpenSkillManager* openSpellManager,
                LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const ReviveSkillConfig& Config() const { return _config; }

private:
    const ReviveSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
