#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/HandOfMidasSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// HandOfMidas (43). Its board effect is applied by the board-wide skills provider, which acts by the skill's
// type.
class HandOfMidasSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const HandOfMidasSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    HandOfMidasSkill(const HandOfMidasSkillConfig& config, OpenSkillManager* openSpellManager,
                     LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const HandOfMidasSkillConfig& Config() const { return _config; }

private:
    const HandOfMidasSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
