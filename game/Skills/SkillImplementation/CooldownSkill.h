#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/CooldownSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Cooldown (40). Its board effect is applied by the board-wide skills provider, which acts by the skill's
// type.
class CooldownSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const CooldownSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    CooldownSkill(const CooldownSkillConfig& config, OpenSkillManager* openSpellManager,
                  LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const CooldownSkillConfig& Config() const { return _config; }

private:
    const CooldownSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
