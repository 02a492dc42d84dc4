#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/DamageSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Damage (38). Its board effect is applied by the board-wide skills provider, which acts by the skill's type.
class DamageSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const DamageSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    DamageSkill(const DamageSkillConfig& config, OpenSkillManager* openSpellManager,
                LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const DamageSkillConfig& Config() const { return _config; }

private:
    const DamageSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
