/*
 * Declares a skill that decorates a unit's damage handler and leaves its action alone, as
 * WrapDamagable is the only override.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/KamikadzeSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Kamikadze (46). Its value at the level of the wrapping fixes the unit's effect for that life.
class KamikadzeSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const KamikadzeSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Takes its dependencies in the order Inject lists them.
    KamikadzeSkill(const KamikadzeSkillConfig& config, OpenSkillManager* openSpellManager,
                   LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const KamikadzeSkillConfig& Config() const { return _config; }

    // The old handler is given up to the wrapper, so use the returned pointer from then on.
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                              ComponentContainer container) override;

private:
    // Supplies the value at each wrapping; it is borrowed and must outlive the skill.
    const KamikadzeSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
