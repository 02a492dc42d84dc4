#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/di/Args.h"

namespace Velto::Velto_Runeclash::Skills {
class SkillManager;
}

namespace Velto::Runeclash::UI {

class SpellBookSlot;
class SpellBookSlotFactory;
class SpellBookSpellInfo;

// Makes the spell book's slots: one per catalogue skill, in catalogue order, and empty ones.
class SpellBookSlotCreator {
public:
    using Inject = engine::di::Args<Velto_Runeclash::Skills::SkillManager*, SpellBookSlotFactory*>;

    // Throws ArgumentNullException naming "spellManager" or "spellBookSlotFactory".
    SpellBookSlotCreator(Velto_Runeclash::Skills::SkillManager* spellManager,
                         SpellBookSlotFactory* spellBookSlotFactory);

    std::vector<SpellBookSlot*> CreateAll(engine::Transform& container, SpellBookSpellInfo& info);
    std::vector<SpellBookSlot*> CreateFake(int count, engine::Transform& container);

private:
    Velto_Runeclash::Skills::SkillManager* _spellManager;
    SpellBookSlotFactory* _spellBookSlotFactory;
};

}  // namespace Velto::Runeclash::UI
