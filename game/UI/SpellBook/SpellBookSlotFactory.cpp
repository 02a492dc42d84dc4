/*
 * Takes slots from the pool, places them under a container and, for real skills, binds the skill
 * and the info window. Create builds on CreateFake, so both kinds are placed alike.
 */
#include "game/UI/SpellBook/SpellBookSlotFactory.h"

#include <utility>

#include "engine/di/ArgumentNullException.h"
#include "game/Pool/PoolManager.h"
#include "game/UI/SpellBook/SpellBookSlot.h"
#include "game/UI/SpellBook/SpellBookSpellInfo.h"

namespace Velto::Runeclash::UI {

SpellBookSlotFactory::SpellBookSlotFactory(engine::TemplateRef<SpellBookSlot> slotPrefab)
    : _slotPrefab(std::move(slotPrefab)) {
    if (!_slotPrefab.IsValid()) {
        throw engine::di::ArgumentNullException("slotPrefab");
    }
}

SpellBookSlot& SpellBookSlotFactory::CreateFake(engine::Transform& container) {
    SpellBookSlot& slot = PoolManager::GetPool(_slotPrefab, glm::vec3(0.0f));
    engine::Transform& t = slot.transform();
    t.SetParent(&container, false);
    // A reused slot may carry an old placement, so position, rotation (glm's identity, w first)
    // and scale are all reset.
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    // Puts the new slot behind its siblings, so the grid starts out in creation order.
    t.SetAsLastSibling();
    return slot;
}

SpellBookSlot& SpellBookSlotFactory::Create(std::shared_ptr<Velto_Runeclash::Skills::ISkill> spell,
                                            engine::Transform& container, SpellBookSpellInfo& info) {
    SpellBookSlot& slot = CreateFake(container);
    slot.Constuct(std::move(spell), &info);
    return slot;
}

}  // namespace Velto::Runeclash::UI
