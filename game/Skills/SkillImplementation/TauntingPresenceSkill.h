/*
 * Ties a TauntingPresenceSkillConfig to the state in SkillBase, whose default wraps it leaves in
 * place.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/TauntingPresenceSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// TauntingPresence (19). It has no effect: the unit's parts pass through.
class TauntingPresenceSkill final : public SkillBase {
public:
    using Inject =
        engine::di::Args<const TauntingPresenceSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Inject names these parameter types in this order; keep the two in step.
    TauntingPresenceSkill(const TauntingPresenceSkillConfig& config, OpenSkillManager* openSpellManager,
                          LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const TauntingPresenceSkillConfig& Config() const { return _config; }

private:
    // A reference only, so the configuration has to outlive the skill for Config() to stay valid.
    const TauntingPresenceSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
