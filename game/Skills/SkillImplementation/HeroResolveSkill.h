#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/HeroResolveSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// HeroResolve (26). Its unit effect comes later; until then it passes the unit's parts through.
class HeroResolveSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const HeroResolveSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    HeroResolveSkill(const HeroResolveSkillConfig& config, OpenSkillManager* openSpellManager,
                     LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const HeroResolveSkillConfig& Config() const { return _config; }

private:
    const HeroResolveSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
