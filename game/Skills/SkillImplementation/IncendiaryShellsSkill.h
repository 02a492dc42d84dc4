/*
 * Configures SkillBase through its own config type and overrides no method, leaving units to the
 * base handling.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/IncendiaryShellsSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// IncendiaryShells (34). It has no effect: the unit's parts pass through.
class IncendiaryShellsSkill final : public SkillBase {
public:
    using Inject =
        engine::di::Args<const IncendiaryShellsSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The types and their order agree with Inject; keep them so when adding a dependency.
    IncendiaryShellsSkill(const IncendiaryShellsSkillConfig& config, OpenSkillManager* openSpellManager,
                          LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const IncendiaryShellsSkillConfig& Config() const { return _config; }

private:
    // Bound to the injected config for good, which must therefore live at least as long as the
    // skill.
    const IncendiaryShellsSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
