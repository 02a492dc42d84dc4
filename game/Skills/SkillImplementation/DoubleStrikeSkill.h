/*
 * Declares a skill that decorates a unit's action: WrapAction takes the current action and gives
 * back the one that replaces it.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/DoubleStrikeSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// DoubleStrike (11). Its value at the level of the wrapping fixes the unit's effect for that life.
class DoubleStrikeSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const DoubleStrikeSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The config goes to the base and is also kept under its own type, which WrapAction needs for
    // the value lookup.
    DoubleStrikeSkill(const DoubleStrikeSkillConfig& config, OpenSkillManager* openSpellManager,
                      LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const DoubleStrikeSkillConfig& Config() const { return _config; }

    // The result must replace the action passed in, or the wrapping has no effect on the unit.
    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer container) override;

private:
    // Borrowed, and read again at each wrapping.
    const DoubleStrikeSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
