#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/MassSpecializationSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// MassSpecialization (27). Its unit effect comes later; until then it passes the unit's parts through.
class MassSpecializationSkill final : public SkillBase {
public:
    using Inject =
        engine::di::Args<const MassSpecializationSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    MassSpecializationSkill(const MassSpecializationSkillConfig& config, OpenSkillManager* openSpellManager,
                            LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const MassSpecializationSkillConfig& Config() const { return _config; }

private:
    const MassSpecializationSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
