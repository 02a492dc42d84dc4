/*
 * Turns the skill catalogue into a list of slots, and a count into a list of empty ones, leaving
 * the making of each slot to the factory. The lists hold plain pointers and own nothing; the panel
 * that receives them returns the slots to the pool.
 */
#include "game/UI/SpellBook/SpellBookSlotCreator.h"

#include "engine/di/ArgumentNullException.h"
#include "game/Skills/SkillManager.h"
#include "game/UI/SpellBook/SpellBookSlot.h"
#include "game/UI/SpellBook/SpellBookSlotFactory.h"

namespace Velto::Runeclash::UI {

SpellBookSlotCreator::SpellBookSlotCreator(Velto_Runeclash::Skills::SkillManager* spellManager,
                                           SpellBookSlotFactory* spellBookSlotFactory)
    : _spellManager(spellManager), _spellBookSlotFactory(spellBookSlotFactory) {
    if (spellManager == nullptr) {
        throw engine::di::ArgumentNullException("spellManager");
    }
    if (spellBookSlotFactory == nullptr) {
        throw engine::di::ArgumentNullException("spellBookSlotFactory");
    }
}

std::vector<SpellBookSlot*> SpellBookSlotCreator::CreateAll(engine::Transform& container,
                                                            SpellBookSpellInfo& info) {
    std::vector<SpellBookSlot*> slots;
    // Closed skills are not filtered out: each slot decides for itself what to show.
    for (const auto& spell : _spellManager->GetAllSpell()) {
        slots.push_back(&_spellBookSlotFactory->Create(spell, container, info));
    }
    return slots;
}

std::vector<SpellBookSlot*> SpellBookSlotCreator::CreateFake(int count, engine::Transform& container) {
    std::vector<SpellBookSlot*> slots;
    // A count of zero or less gives an empty list.
    for (int i = 0; i < count; ++i) {
        slots.push_back(&_spellBookSlotFactory->CreateFake(container));
    }
    return slots;
}

}  // namespace Velto::Runeclash::UI
