#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// StunChance (33). Its unit effect comes later; until then it passes the unit's parts through.
class StunChanceSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const StunChanceSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    StunChanceSkill(const StunChanceSkillConfig& config, OpenSkillManager* openSpellManager,
                    LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const StunChanceSkillConfig& Config() const { return _config; }

private:
    const StunChanceSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
