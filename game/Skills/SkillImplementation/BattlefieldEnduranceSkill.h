/*
 * Pairs SkillBase with one config type without overriding any of its methods; what differs from
 * the sibling skills is the config passed in.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/BattlefieldEnduranceSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// BattlefieldEndurance (32). It has no effect: the unit's parts pass through.
class BattlefieldEnduranceSkill final : public SkillBase {
public:
    using Inject =
        engine::di::Args<const BattlefieldEnduranceSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The one config object serves both the base class and the typed reference kept here, so the
    // two cannot disagree.
    BattlefieldEnduranceSkill(const BattlefieldEnduranceSkillConfig& config,
                              OpenSkillManager* openSpellManager, LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const BattlefieldEnduranceSkillConfig& Config() const { return _config; }

private:
    // Borrowed; it must stay alive as long as the skill.
    const BattlefieldEnduranceSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
