#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/RighteousFurySkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// RighteousFury (25). Its unit effect comes later; until then it passes the unit's parts through.
class RighteousFurySkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const RighteousFurySkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    RighteousFurySkill(const RighteousFurySkillConfig& config, OpenSkillManager* openSpellManager,
                       LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const RighteousFurySkillConfig& Config() const { return _config; }

private:
    const RighteousFurySkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
