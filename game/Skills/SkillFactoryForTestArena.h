#pragma once

#include "engine/di/Args.h"
#include "game/Skills/SkillFactory.h"

namespace Velto::Velto_Runeclash::Skills {

// The test arena's skill factory: builds as the game scene's does, but never with a screen shell (the
// arena has none), so the skills that need one cannot be made there.
class SkillFactoryForTestArena final : public SkillFactory {
public:
    using Inject = engine::di::Args<OpenSkillManager*, LevelSkillManager*>;

    // Throws ArgumentNullException naming "openSpellManager" or "levelSpellManager".
    SkillFactoryForTestArena(OpenSkillManager* openSpellManager, LevelSkillManager* levelSpellManager)
        : SkillFactory(openSpellManager, levelSpellManager) {}
};

}  // namespace Velto::Velto_Runeclash::Skills
