#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/XpBoostSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto {

// XpBoost (41). Its board effect is applied by the board-wide skills provider, which acts by the skill's
// type.
class XpBoostSkill final : public Velto::Velto_Runeclash::Skills::SkillBase {
public:
    using Inject =
        engine::di::Args<const XpBoostSkillConfig&, Velto::Velto_Runeclash::Skills::OpenSkillManager*,
                         Velto::Velto_Runeclash::Skills::LevelSkillManager*>;

    XpBoostSkill(const XpBoostSkillConfig& config,
                 Velto::Velto_Runeclash::Skills::OpenSkillManager* openSpellManager,
                 Velto::Velto_Runeclash::Skills::LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const XpBoostSkillConfig& Config() const { return _config; }

private:
    const XpBoostSkillConfig& _config;
};

}  // namespace Velto
