#pragma once

#include <memory>

#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "game/Skills/ISkill.h"

namespace Velto::Runeclash::UI {

class SpellBookSlot;
class SpellBookSpellInfo;

// Takes spell-book slots from the pool (skill slots and empty ones share it) and puts them at the end of a
// container.
class SpellBookSlotFactory {
public:
    // Throws ArgumentNullException("slotPrefab") for an empty template.
    explicit SpellBookSlotFactory(engine::TemplateRef<SpellBookSlot> slotPrefab);

    // An empty slot: child of the container at position zero, no rotation, scale one, last sibling.
    SpellBookSlot& CreateFake(engine::Transform& container);
    // A slot of that skill with that info window.
    SpellBookSlot& Create(std::shared_ptr<Velto_Runeclash::Skills::ISkill> spell,
                          engine::Transform& container, SpellBookSpellInfo& info);

private:
    engine::TemplateRef<SpellBookSlot> _slotPrefab;
};

}  // namespace Velto::Runeclash::UI
