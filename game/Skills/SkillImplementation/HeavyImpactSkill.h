/*
 * Joins one config to the SkillBase machinery and keeps all of the base behaviour unchanged.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/HeavyImpactSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// HeavyImpact (37). It has no effect: the unit's parts pass through.
class HeavyImpactSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const HeavyImpactSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Inject repeats these types in this order, so the two lists have to move together.
    HeavyImpactSkill(const HeavyImpactSkillConfig& config, OpenSkillManager* openSpellManager,
                     LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const HeavyImpactSkillConfig& Config() const { return _config; }

private:
    // Not a copy, so the skill depends on the config staying alive for as long as it does.
    const HeavyImpactSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
