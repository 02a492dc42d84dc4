/*
 * Declares a skill that decorates a unit's action, taking the current action and returning its
 * replacement.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/HeroResolveSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillImplementation {

// HeroResolve (26). Its value at the level of the wrapping fixes the unit's effect for that life.
class HeroResolveSkill final : public Velto::Velto_Runeclash::Skills::SkillBase {
public:
    using Inject = engine::di::Args<const SkillConfigs::HeroResolveSkillConfig&,
                                    Velto::Velto_Runeclash::Skills::OpenSkillManager*,
                                    Velto::Velto_Runeclash::Skills::LevelSkillManager*>;

    // SkillBase can be named without its namespace here because a derived class inherits the
    // base's name; in Inject the manager types have no such help and are written in full.
    HeroResolveSkill(const SkillConfigs::HeroResolveSkillConfig& config,
                     Velto::Velto_Runeclash::Skills::OpenSkillManager* openSpellManager,
                     Velto::Velto_Runeclash::Skills::LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const SkillConfigs::HeroResolveSkillConfig& Config() const { return _config; }

    // Level() is read at each call, so a later level change shows up only in actions wrapped after
    // it.
    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer container) override;

private:
    // The config is borrowed and must outlive the skill.
    const SkillConfigs::HeroResolveSkillConfig& _config;
};

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillImplementation
