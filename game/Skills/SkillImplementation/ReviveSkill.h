#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/ReviveSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Revive (48). Its value at the level of the wrapping fixes the unit's effect for that life.
class ReviveSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const ReviveSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    ReviveSkill(const ReviveSkillConfig& config, OpenSkillManager* openSpellManager,
                LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const ReviveSkillConfig& Config() const { return _config; }

    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                              ComponentContainer container) override;

private:
    const ReviveSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
