#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/KamikadzeSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Kamikadze (46). Its unit effect comes later; until then it passes the unit's parts through.
class KamikadzeSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const KamikadzeSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    KamikadzeSkill(const KamikadzeSkillConfig& config, OpenSkillManager* openSpellManager,
                   LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const KamikadzeSkillConfig& Config() const { return _config; }

private:
    const KamikadzeSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
