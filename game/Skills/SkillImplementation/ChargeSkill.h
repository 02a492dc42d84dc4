/*
 * Passes its config and managers on to SkillBase and overrides nothing, so the config is its sole
 * addition.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/ChargeSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Charge (24). It has no effect: the unit's parts pass through.
class ChargeSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const ChargeSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Keep the parameters in step with Inject, which lists the same types in the same order.
    ChargeSkill(const ChargeSkillConfig& config, OpenSkillManager* openSpellManager,
                LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    // Returns the injected object itself, not a copy.
    const ChargeSkillConfig& Config() const { return _config; }

private:
    const ChargeSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
