#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/BlacksmithSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Blacksmith (28). Its board effect is applied by the board-wide skills provider, which acts by the skill's
// type.
class BlacksmithSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const BlacksmithSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    BlacksmithSkill(const BlacksmithSkillConfig& config, OpenSkillManager* openSpellManager,
                    LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const BlacksmithSkillConfig& Config() const { return _config; }

private:
    const BlacksmithSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
