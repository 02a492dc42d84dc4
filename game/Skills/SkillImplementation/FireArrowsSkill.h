/*
 * Adds a typed config to SkillBase and no behaviour of its own, since no base method is
 * overridden.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/FireArrowsSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// FireArrows (16). It has no effect: the unit's parts pass through.
class FireArrowsSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const FireArrowsSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // The managers are forwarded and not stored here; code in this class could reach them only
    // through the base.
    FireArrowsSkill(const FireArrowsSkillConfig& config, OpenSkillManager* openSpellManager,
                    LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const FireArrowsSkillConfig& Config() const { return _config; }

private:
    // Refers to the injected config, which must outlive the skill.
    const FireArrowsSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
