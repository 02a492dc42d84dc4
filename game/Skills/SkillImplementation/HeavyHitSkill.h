/*
 * Extends SkillBase by a config type only, with no override to alter how a unit is handled.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/HeavyHitSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// HeavyHit (20). It has no effect: the unit's parts pass through.
class HeavyHitSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const HeavyHitSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // A change to these parameters needs the same change in Inject, in the same order.
    HeavyHitSkill(const HeavyHitSkillConfig& config, OpenSkillManager* openSpellManager,
                  LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const HeavyHitSkillConfig& Config() const { return _config; }

private:
    // Borrowed from whoever creates the skill; it must not be destroyed first.
    const HeavyHitSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
