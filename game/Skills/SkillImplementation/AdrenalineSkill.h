#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/AdrenalineSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Adrenaline (44). Its board effect is applied by the board-wide skills provider, which acts by the skill's
// type.
class AdrenalineSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const AdrenalineSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    AdrenalineSkill(const AdrenalineSkillConfig& config, OpenSkillManager* openSpellManager,
                    LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const AdrenalineSkillConfig& Config() const { return _config; }

private:
    const AdrenalineSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
