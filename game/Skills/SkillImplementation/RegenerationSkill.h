/*
 * Declares a skill whose effect is a buff handed to the unit's receiver. WrapPassiveBuff returns
 * nothing, so the effect reaches the unit only through the container; the action and damagable
 * pass through the SkillBase defaults unchanged.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/RegenerationSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillImplementation {

// Regeneration (49). Its value at the level of the wrapping fixes the unit's effect for that life.
class RegenerationSkill final : public Velto::Velto_Runeclash::Skills::SkillBase {
public:
    using Inject = engine::di::Args<const SkillConfigs::RegenerationSkillConfig&,
                                    Velto::Velto_Runeclash::Skills::OpenSkillManager*,
                                    Velto::Velto_Runeclash::Skills::LevelSkillManager*>;

    // SkillBase lives in another namespace, but its short name works in the initialiser list
    // because a derived class inherits the name of its base.
    RegenerationSkill(const SkillConfigs::RegenerationSkillConfig& config,
                      Velto::Velto_Runeclash::Skills::OpenSkillManager* openSpellManager,
                      Velto::Velto_Runeclash::Skills::LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    // The recovery lasts longer than any battle.
    static constexpr int kDurationSeconds = 1000;

    const SkillConfigs::RegenerationSkillConfig& Config() const { return _config; }

    // Each call that passes the checks adds another buff object; the skill keeps no record of
    // units already served.
    void WrapPassiveBuff(ComponentContainer container) override;

private:
    const SkillConfigs::RegenerationSkillConfig& _config;
};

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillImplementation
