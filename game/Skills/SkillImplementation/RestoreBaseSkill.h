#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/RestoreBaseSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// RestoreBase (42). Its board effect is applied by the board-wide skills provider, which acts by the skill's
// type.
class RestoreBaseSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const RestoreBaseSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    RestoreBaseSkill(const RestoreBaseSkillConfig& config, OpenSkillManager* openSpellManager,
                     LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const RestoreBaseSkillConfig& Config() const { return _config; }

private:
    const RestoreBaseSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
