/*
 * Declares a skill with its own config type and one override, WrapAction, which takes a unit's
 * action and returns the action to use instead.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/MassSpecializationSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// MassSpecialization (27). Its value at the level of the wrapping fixes the unit's effect for that life.
class MassSpecializationSkill final : public SkillBase {
public:
    using Inject =
        engine::di::Args<const MassSpecializationSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Parameter order follows Inject, and both managers are passed on to the base without being
    // stored here.
    MassSpecializationSkill(const MassSpecializationSkillConfig& config, OpenSkillManager* openSpellManager,
                            LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const MassSpecializationSkillConfig& Config() const { return _config; }

    // Both pointers are shared, so a caller that copies its action in still holds the unwrapped
    // one.
    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer container) override;

private:
    // Borrowed for the life of the skill.
    const MassSpecializationSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
