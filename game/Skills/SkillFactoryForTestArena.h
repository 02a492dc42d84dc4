#pragma once

#include <memory>

#include "engine/di/Args.h"
#include "game/Skills/ISkillFactory.h"

namespace Velto::Velto_Runeclash::Skills {

class LevelSkillManager;
class OpenSkillManager;

// The test arena's skill factory: as the game scene's, never with a screen shell.
class SkillFactoryForTestArena : public ISkillFactory {
public:
    using Inject = engine::di::Args<OpenSkillManager*, LevelSkillManager*>;

    // Throws ArgumentNullException naming "openSpellManager" or "levelSpellManager".
    SkillFactoryForTestArena(OpenSkillManager* openSpellManager, LevelSkillManager* levelSpellManager);

    std::shared_ptr<ISkill> Create(const ISkillConfig& config) override;

private:
    OpenSkillManager* _openSpellManager;
    LevelSkillManager* _levelSpellManager;
};

}  // namespace Velto::Velto_Runeclash::Skills
