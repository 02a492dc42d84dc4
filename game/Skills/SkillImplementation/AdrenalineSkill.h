#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/AdrenalineSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto {

// Adrenaline (44). Its board effect is applied by the board-wide skills provider, which acts by the skill's
// type.
class AdrenalineSkill final : public Velto::Velto_Runeclash::Skills::SkillBase {
public:
    using Inject =
        engine::di::Args<const AdrenalineSkillConfig&, Velto::Velto_Runeclash::Skills::OpenSkillManager*,
                         Velto::Velto_Runeclash::Skills::LevelSkillManager*>;

    AdrenalineSkill(const AdrenalineSkillConfig& config,
                    Velto::Velto_Runeclash::Skills::OpenSkillManager* openSpellManager,
                    Velto::Velto_Runeclash::Skills::LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const AdrenalineSkillConfig& Config() const { return _config; }

private:
    const AdrenalineSkillConfig& _config;
};

}  // namespace Velto
