#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/RegenerationSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Regeneration (49). Its unit effect comes later; until then it passes the unit's parts through.
class RegenerationSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const RegenerationSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    RegenerationSkill(const RegenerationSkillConfig& config, OpenSkillManager* openSpellManager,
                      LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const RegenerationSkillConfig& Config() const { return _config; }

private:
    const RegenerationSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
