#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/DoubleStrikeSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// DoubleStrike (11). Its unit effect comes later; until then it passes the unit's parts through.
class DoubleStrikeSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const DoubleStrikeSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    DoubleStrikeSkill(const DoubleStrikeSkillConfig& config, OpenSkillManager* openSpellManager,
                      LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const DoubleStrikeSkillConfig& Config() const { return _config; }

private:
    const DoubleStrikeSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
