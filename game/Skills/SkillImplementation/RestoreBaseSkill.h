#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/RestoreBaseSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto {

// RestoreBase (42). Its board effect is applied by the board-wide skills provider, which acts by the skill's
// type.
class RestoreBaseSkill final : public Velto::Velto_Runeclash::Skills::SkillBase {
public:
    using Inject =
        engine::di::Args<const RestoreBaseSkillConfig&, Velto::Velto_Runeclash::Skills::OpenSkillManager*,
                         Velto::Velto_Runeclash::Skills::LevelSkillManager*>;

    RestoreBaseSkill(const RestoreBaseSkillConfig& config,
                     Velto::Velto_Runeclash::Skills::OpenSkillManager* openSpellManager,
                     Velto::Velto_Runeclash::Skills::LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const RestoreBaseSkillConfig& Config() const { return _config; }

private:
    const RestoreBaseSkillConfig& _config;
};

}  // namespace Velto
