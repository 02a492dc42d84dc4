#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/AutoRepairBaseSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// AutoRepairBase (45). Its board effect is applied by the board-wide skills provider, which acts by the
// skill's type.
class AutoRepairBaseSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const AutoRepairBaseSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    AutoRepairBaseSkill(const AutoRepairBaseSkillConfig& config, OpenSkillManager* openSpellManager,
                        LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const AutoRepairBaseSkillConfig& Config() const { return _config; }

private:
    const AutoRepairBaseSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
