/*
 * Connects a SniperFocusSkillConfig with a unit's action: the base keeps the level, WrapAction
 * turns it into a value and hands that to a new behaviour. Damagable and passive buff keep the
 * defaults.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/SniperFocusSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// SniperFocus (17). Its value at the level of the wrapping fixes the unit's effect for that life.
class SniperFocusSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const SniperFocusSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Throws ArgumentNullException through SkillBase if a manager is null.
    SniperFocusSkill(const SniperFocusSkillConfig& config, OpenSkillManager* openSpellManager,
                     LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const SniperFocusSkillConfig& Config() const { return _config; }

    // Separate units get separate behaviour objects, as each call makes its own.
    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer container) override;

private:
    const SniperFocusSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
