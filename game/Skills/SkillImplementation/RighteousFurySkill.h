/*
 * Lets a skill act on a unit through its damagable. WrapDamagable is the one wrap overridden; the
 * unit's action comes back unchanged from SkillBase and no passive buff is added.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/RighteousFurySkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillImplementation {

// RighteousFury (25). Its value at the level of the wrapping fixes the unit's effect for that life.
class RighteousFurySkill final : public Velto::Velto_Runeclash::Skills::SkillBase {
public:
    using Inject = engine::di::Args<const SkillConfigs::RighteousFurySkillConfig&,
                                    Velto::Velto_Runeclash::Skills::OpenSkillManager*,
                                    Velto::Velto_Runeclash::Skills::LevelSkillManager*>;

    // Null managers are rejected by the SkillBase constructor, which then reads the open flag and
    // level from them; nothing is left to check here.
    RighteousFurySkill(const SkillConfigs::RighteousFurySkillConfig& config,
                       Velto::Velto_Runeclash::Skills::OpenSkillManager* openSpellManager,
                       Velto::Velto_Runeclash::Skills::LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const SkillConfigs::RighteousFurySkillConfig& Config() const { return _config; }

    // The skill stores neither the argument nor the result, so wrapping one unit leaves no state
    // behind for the next.
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                              ComponentContainer container) override;

private:
    // Typed access is needed for GetValue(Level()) in WrapDamagable; the base's own reference is
    // private.
    const SkillConfigs::RighteousFurySkillConfig& _config;
};

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillImplementation
