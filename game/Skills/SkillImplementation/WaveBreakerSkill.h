/*
 * Ties a WaveBreakerSkillConfig to the state in SkillBase and adds only a typed getter for it.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillConfigs/WaveBreakerSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

// WaveBreaker (3). It has no effect: the unit's parts pass through.
class WaveBreakerSkill final : public SkillBase {
public:
    using Inject = engine::di::Args<const WaveBreakerSkillConfig&, OpenSkillManager*, LevelSkillManager*>;

    // config is given to the base as well, which copies the id from it and keeps its own
    // reference.
    WaveBreakerSkill(const WaveBreakerSkillConfig& config, OpenSkillManager* openSpellManager,
                     LevelSkillManager* levelSpellManager)
        : SkillBase(config, openSpellManager, levelSpellManager), _config(config) {}

    const WaveBreakerSkillConfig& Config() const { return _config; }

private:
    const WaveBreakerSkillConfig& _config;
};

}  // namespace Velto::Velto_Runeclash::Skills
