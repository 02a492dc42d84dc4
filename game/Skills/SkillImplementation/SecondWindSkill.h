/*
 * Applies its effect on the side of the unit that takes damage, by overriding WrapDamagable alone.
 * SkillBase supplies the level that the override reads and the defaults for the other wraps.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/SecondWindSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// SeconWind (47). Its value at the level of the wrapping fixes the unit's effect for that life.
class SecondWindSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const SecondWindSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    SecondWindSkill(const SecondWindSkillConfig& config, OpenSkillManager* openSpellManager,
                    LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const SecondWindSkillConfig& Config() const { return _config; }

    // The result replaces the damagable passed in; the skill itself holds on to neither.
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                              ComponentContainer container) override;

private:
    // Must stay valid as long as WrapDamagable can be called, since each call reads it.
    const SecondWindSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
