#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/SpeedMoveSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto {

// SpeedMove (39). Its board effect is applied by the board-wide skills provider, which acts by the skill's
// type.
class SpeedMoveSkill final : public Velto::Velto_Runeclash::Skills::SkillBase {
public:
    using Inject =
        engine::di::Args<const SpeedMoveSkillConfig&, Velto::Velto_Runeclash::Skills::OpenSkillManager*,
                         Velto::Velto_Runeclash::Skills::LevelSkillManager*>;

    SpeedMoveSkill(const SpeedMoveSkillConfig& config,
                   Velto::Velto_Runeclash::Skills::OpenSkillManager* openSpellManager,
                   Velto::Velto_Runeclash::Skills::LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const SpeedMoveSkillConfig& Config() const { return _config; }

private:
    const SpeedMoveSkillConfig& _config;
};

}  // namespace Velto
