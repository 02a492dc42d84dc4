#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/CooldownSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto {

// Cooldown (40). Its board effect is applied by the board-wide skills provider, which acts by the skill's
// type.
class CooldownSkill final : public Velto::Velto_Runeclash::Skills::SkillBase {
public:
    using Inject =
        engine::di::Args<const CooldownSkillConfig&, Velto::Velto_Runeclash::Skills::OpenSkillManager*,
                         Velto::Velto_Runeclash::Skills::LevelSkillManager*>;

    CooldownSkill(const CooldownSkillConfig& config,
                  Velto::Velto_Runeclash::Skills::OpenSkillManager* openSpellManager,
                  Velto::Velto_Runeclash::Skills::LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const CooldownSkillConfig& Config() const { return _config; }

private:
    const CooldownSkillConfig& _config;
};

}  // namespace Velto
