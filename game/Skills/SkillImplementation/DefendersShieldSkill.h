/*
 * Declares a skill that decorates how a unit takes damage: WrapDamagable receives the current
 * handler and returns the one to use in its place.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/DefendersShieldSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// DefendersShield (18). Its value at the level of the wrapping fixes the unit's effect for that life.
class DefendersShieldSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const DefendersShieldSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The base and the member see the same config object, in the argument order given by Inject.
    DefendersShieldSkill(const DefendersShieldSkillConfig& config, OpenSkillManager* openSpellManager,
                         LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const DefendersShieldSkillConfig& Config() const { return _config; }

    // Callers must continue with the returned handler, since the argument is consumed by the
    // wrapping.
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                              ComponentContainer container) override;

private:
    // Read at each wrapping, so it must outlive the skill.
    const DefendersShieldSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
