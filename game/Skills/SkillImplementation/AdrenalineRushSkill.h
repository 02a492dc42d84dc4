/*
 * Adds only a typed configuration to SkillBase, which supplies the rest of the skill's behaviour.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/AdrenalineRushSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// AdrenalineRush (4). It has no effect: the unit's parts pass through.
class AdrenalineRushSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const AdrenalineRushSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The same configuration goes to the base and to the typed member below.
    AdrenalineRushSkill(const AdrenalineRushSkillConfig& config, OpenSkillManager* openSpellManager,
                        LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    // Gives the concrete type without a cast.
    const AdrenalineRushSkillConfig& Config() const { return _config; }

private:
    // A reference, not a copy: the configuration must outlive the skill.
    const AdrenalineRushSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
