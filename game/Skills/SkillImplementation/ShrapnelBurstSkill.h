/*
 * Ties a ShrapnelBurstSkillConfig to the state in SkillBase; the skill can still be opened and
 * levelled, and raises the base's events for both.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/ShrapnelBurstSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// ShrapnelBurst (35). It has no effect: the unit's parts pass through.
class ShrapnelBurstSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const ShrapnelBurstSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Both managers are required even without a unit effect, because SkillBase reads the open flag
    // and level from them.
    ShrapnelBurstSkill(const ShrapnelBurstSkillConfig& config, OpenSkillManager* openSpellManager,
                       LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const ShrapnelBurstSkillConfig& Config() const { return _config; }

private:
    const ShrapnelBurstSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
