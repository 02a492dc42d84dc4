/*
 * Joins the shared state of SkillBase to an effect on the unit's action. The level kept in the
 * base picks the value when WrapAction runs; the other two wraps stay at their defaults.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/PiercingShotSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// PiercingShot (14). Its value at the level of the wrapping fixes the unit's effect for that life.
class PiercingShotSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const PiercingShotSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The parameter types follow Inject in the same order, so a change to one needs the same
    // change in the other.
    PiercingShotSkill(const PiercingShotSkillConfig& config, OpenSkillManager* openSpellManager,
                      LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const PiercingShotSkillConfig& Config() const { return _config; }

    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer container) override;

private:
    // Held by reference, so the skill neither copies nor owns it.
    const PiercingShotSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
