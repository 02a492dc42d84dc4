#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/SniperFocusSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// SniperFocus (17). Its unit effect comes later; until then it passes the unit's parts through.
class SniperFocusSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const SniperFocusSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    SniperFocusSkill(const SniperFocusSkillConfig& config, OpenSkillManager* openSpellManager,
                     LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const SniperFocusSkillConfig& Config() const { return _config; }

private:
    const SniperFocusSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
