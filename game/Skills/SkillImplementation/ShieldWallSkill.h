#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

class HealthBarsContainer;

namespace Velto::Velto_Runeclash::Skills {

// ShieldWall (10). Its value at the level of the wrapping fixes the unit's effect for that life.
class ShieldWallSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const ShieldWallSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    ShieldWallSkill(const ShieldWallSkillConfig& config, OpenSkillManager* openSpellManager,
                    LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const ShieldWallSkillConfig& Config() const { return _config; }

    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                              ComponentContainer container) override;
    // The health-bar container of the scene's screen shell; none without one.
    static HealthBarsContainer* HealthBars();

private:
    const ShieldWallSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
