/*
 * Supplies SkillBase with its config and managers and keeps a typed view of that config, with no
 * override of base behaviour.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/BigBoomSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// BigBoom (36). It has no effect: the unit's parts pass through.
class BigBoomSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const BigBoomSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // Inject names these three types in this order, so a new dependency has to be added in both
    // places.
    BigBoomSkill(const BigBoomSkillConfig& config, OpenSkillManager* openSpellManager,
                 LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const BigBoomSkillConfig& Config() const { return _config; }

private:
    const BigBoomSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
