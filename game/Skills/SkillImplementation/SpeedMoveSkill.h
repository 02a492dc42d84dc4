#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/SpeedMoveSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// SpeedMove (39). Its board effect is applied by the board-wide skills provider, which acts by the skill's
// type.
class SpeedMoveSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const SpeedMoveSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    SpeedMoveSkill(const SpeedMoveSkillConfig& config, OpenSkillManager* openSpellManager,
                   LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const SpeedMoveSkillConfig& Config() const { return _config; }

private:
    const SpeedMoveSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
