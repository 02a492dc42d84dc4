#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/HandOfMidasSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto {

// HandOfMidas (43). Its board effect is applied by the board-wide skills provider, which acts by the skill's
// type.
class HandOfMidasSkill final : public Velto::Velto_Runeclash::Skills::SkillBase {
public:
    using Inject =
        engine::di::Args<const HandOfMidasSkillConfig&, Velto::Velto_Runeclash::Skills::OpenSkillManager*,
                         Velto::Velto_Runeclash::Skills::LevelSkillManager*>;

    HandOfMidasSkill(const HandOfMidasSkillConfig& config,
                     Velto::Velto_Runeclash::Skills::OpenSkillManager* openSpellManager,
                     Velto::Velto_Runeclash::Skills::LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const HandOfMidasSkillConfig& Config() const { return _config; }

private:
    const HandOfMidasSkillConfig& _config;
};

}  // namespace Velto
