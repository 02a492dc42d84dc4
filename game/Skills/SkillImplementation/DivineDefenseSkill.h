/*
 * Feeds a config and two managers to SkillBase and changes none of its methods, so units meet only
 * the base behaviour.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/DivineDefenseSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// DivineDefense (23). It has no effect: the unit's parts pass through.
class DivineDefenseSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const DivineDefenseSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Inject mirrors this signature; reordering one without the other breaks the match.
    DivineDefenseSkill(const DivineDefenseSkillConfig& config, OpenSkillManager* openSpellManager,
                       LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const DivineDefenseSkillConfig& Config() const { return _config; }

private:
    // Held by reference, so destroying the config before the skill would leave it dangling.
    const DivineDefenseSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
