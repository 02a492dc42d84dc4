/*
 * Passes the purchase count to and from its repository record, keeping no copy, so each load asks
 * the repository again.
 */
#include "game/Skills/Save/SkillBuyCountSaveManager.h"

#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::Skills {

SkillBuyCountSaveManager::SkillBuyCountSaveManager(
    Runeclash::Saves::Repositories::SkillBuyCountSaveRepository* skillBuyCountSaveRepository)
    : _skillBuyCountSaveRepository(skillBuyCountSaveRepository) {
    if (skillBuyCountSaveRepository == nullptr) {
        throw engine::di::ArgumentNullException("skillBuyCountSaveRepository");
    }
}

int SkillBuyCountSaveManager::LoadSkillBuyCount() {
    return _skillBuyCountSaveRepository->Load().BuyCount;
}

void SkillBuyCountSaveManager::SaveSkillBuyCount(int countBuy) {
    // Starts from the loaded record so that its other fields survive; the count given replaces the
    // old one and isn't added to it.
    auto record = _skillBuyCountSaveRepository->Load();
    record.BuyCount = countBuy;
    _skillBuyCountSaveRepository->Save(record);
}

}  // namespace Velto::Velto_Runeclash::Skills
