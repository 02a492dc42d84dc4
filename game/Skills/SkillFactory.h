#pragma once

#include <memory>

#include "engine/di/Args.h"
#include "game/Skills/ISkillFactory.h"

namespace Velto::Velto_Runeclash::Skills {

class LevelSkillManager;
class OpenSkillManager;

// The game scene's skill factory: each configuration builds its skill in a scope of its own that holds the
// two ownership services and the configuration. The screen shell joins that scope when the game scene has
// one.
class SkillFactory : public ISkillFactory {
public:
    using Inject = engine::di::Args<OpenSkillManager*, LevelSkillManager*>;

    // Throws ArgumentNullException naming "openSpellManager" or "levelSpellManager".
    SkillFactory(OpenSkillManager* openSpellManager, LevelSkillManager* levelSpellManager);

    std::shared_ptr<ISkill> Create(const ISkillConfig& config) override;

private:
    OpenSkillManager* _openSpellManager;
    LevelSkillManager* _levelSpellManager;
};

}  // namespace Velto::Velto_Runeclash::Skills
