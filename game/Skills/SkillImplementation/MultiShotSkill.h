/*
 * Lets a skill act on a unit through its action. WrapAction is the one wrap overridden, so the
 * SkillBase defaults still hand back the damagable unchanged and add no passive buff.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/MultiShotSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// MultiShot (15). Its value at the level of the wrapping fixes the unit's effect for that life.
class MultiShotSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const MultiShotSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // A null manager makes the SkillBase constructor throw before _config is bound, so no skill
    // object results.
    MultiShotSkill(const MultiShotSkillConfig& config, OpenSkillManager* openSpellManager,
                   LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const MultiShotSkillConfig& Config() const { return _config; }

    // Makes a new object on each call and keeps no pointer to it here.
    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer container) override;

private:
    const MultiShotSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
