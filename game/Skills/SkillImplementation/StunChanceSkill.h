/*
 * Declares a skill that changes what a unit's action does and leaves its damagable and passive
 * buffs to the SkillBase defaults.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// StunChance (33). Its value at the level of the wrapping fixes the unit's effect for that life.
class StunChanceSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const StunChanceSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // SkillBase is built first and reads level and open flag, so the skill is ready for WrapAction
    // once construction ends.
    StunChanceSkill(const StunChanceSkillConfig& config, OpenSkillManager* openSpellManager,
                    LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    // Returns the configuration under its own type, while SkillConfig() gives the same object as a
    // SkillConfigBase.
    const StunChanceSkillConfig& Config() const { return _config; }

    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer container) override;

private:
    const StunChanceSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
