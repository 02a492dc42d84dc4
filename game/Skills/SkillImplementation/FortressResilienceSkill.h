/*
 * Gives the common SkillBase code a config type of its own and overrides nothing, so the base
 * decides how units are handled.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/FortressResilienceSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// FortressResilience (2). It has no effect: the unit's parts pass through.
class FortressResilienceSkill final : public SkillBase {
public:
    using Inject =
        engine::di::Args<const FortressResilienceSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The three parameters line up one to one with the types in Inject.
    FortressResilienceSkill(const FortressResilienceSkillConfig& config, OpenSkillManager* openSpellManager,
                            LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const FortressResilienceSkillConfig& Config() const { return _config; }

private:
    // The reference member also makes the skill non-assignable, and it needs a config that
    // outlives it.
    const FortressResilienceSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
