#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/DamageSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto {

// Damage (38). Its board effect is applied by the board-wide skills provider, which acts by the skill's type.
class DamageSkill final : public Velto::Velto_Runeclash::Skills::SkillBase {
public:
    using Inject =
        engine::di::Args<const DamageSkillConfig&, Velto::Velto_Runeclash::Skills::OpenSkillManager*,
                         Velto::Velto_Runeclash::Skills::LevelSkillManager*>;

    DamageSkill(const DamageSkillConfig& config,
                Velto::Velto_Runeclash::Skills::OpenSkillManager* openSpellManager,
                Velto::Velto_Runeclash::Skills::LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const DamageSkillConfig& Config() const { return _config; }

private:
    const DamageSkillConfig& _config;
};

}  // namespace Velto
