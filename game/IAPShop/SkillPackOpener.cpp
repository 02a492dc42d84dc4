/*
 * Opens the first skills of the randomizer's pool through the open-skill manager, then announces
 * them in one event for the reveal. PoolSize reads the same list, so a caller can tell beforehand
 * whether a pack would open anything.
 */
#include "game/IAPShop/SkillPackOpener.h"

#include <algorithm>

#include "engine/di/ArgumentNullException.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillRandomizer.h"

namespace Velto::IAPShop {

SkillPackOpener::SkillPackOpener(Velto_Runeclash::Skills::SkillRandomizer* skillRandomizer,
                                 Velto_Runeclash::Skills::OpenSkillManager* openSkillManager)
    : _skillRandomizer(skillRandomizer), _openSkillManager(openSkillManager) {
    if (_skillRandomizer == nullptr) {
        throw engine::di::ArgumentNullException("skillRandomizer");
    }
    if (_openSkillManager == nullptr) {
        throw engine::di::ArgumentNullException("openSkillManager");
    }
}

int SkillPackOpener::OpenedCount(int pool, int count) {
    if (pool < 2 || count < 1) {
        return 0;
    }
    // A pool of 3 gives 2 for a count of 5, but 3 for a count of 3. The result never exceeds the
    // pool, which OpenPack relies on when it copies that many from the front.
    return pool < count ? pool - 1 : count;
}

int SkillPackOpener::PoolSize() const {
    return static_cast<int>(_skillRandomizer->GetSkillListWithSelectedRarity().size());
}

std::vector<std::shared_ptr<Velto_Runeclash::Skills::ISkill>> SkillPackOpener::OpenPack(
    int count, const std::string& cardPrefab) {
    // One copy of the list serves both the count and the choice, so opening a skill cannot shift
    // the ones still to come.
    const auto pool = _skillRandomizer->GetSkillListWithSelectedRarity();
    const int opened = OpenedCount(static_cast<int>(pool.size()), count);
    std::vector<std::shared_ptr<Velto_Runeclash::Skills::ISkill>> skills(pool.begin(), pool.begin() + opened);
    for (const auto& skill : skills) {
        _openSkillManager->AddOpenSkill(skill.get());
    }
    if (!skills.empty()) {
        _packOpened.Invoke(skills, cardPrefab);
    }
    return skills;
}

}  // namespace Velto::IAPShop
