#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// ShieldWall (10). Its unit effect comes later; until then it passes the unit's parts through.
class ShieldWallSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const ShieldWallSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    ShieldWallSkill(const ShieldWallSkillConfig& config, OpenSkillManager* openSpellManager,
                    LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const ShieldWallSkillConfig& Config() const { return _config; }

private:
    const ShieldWallSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
