/*
 * Binds one skill to its config type: the constructor hands the config and both managers to
 * SkillBase, and the class overrides nothing, so its behaviour on a unit is the base one.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/AutoRepairBaseSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto {

// AutoRepairBase (45). Its board effect is applied by the board-wide skills provider, which acts by the
// skill's type.
class AutoRepairBaseSkill final : public Velto::Velto_Runeclash::Skills::SkillBase {
public:
    using Inject =
        engine::di::Args<const AutoRepairBaseSkillConfig&, Velto::Velto_Runeclash::Skills::OpenSkillManager*,
                         Velto::Velto_Runeclash::Skills::LevelSkillManager*>;

    // The argument order must match Inject. The bare name SkillBase resolves here through the
    // inherited class name, although the base lives in another namespace.
    AutoRepairBaseSkill(const AutoRepairBaseSkillConfig& config,
                        Velto::Velto_Runeclash::Skills::OpenSkillManager* openSpellManager,
                        Velto::Velto_Runeclash::Skills::LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const AutoRepairBaseSkillConfig& Config() const { return _config; }

private:
    // Not owned, so the config must outlive the skill.
    const AutoRepairBaseSkillConfig& _config;
};

}  // namespace Velto
