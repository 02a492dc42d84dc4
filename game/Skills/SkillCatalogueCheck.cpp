/*
 * Tells the skills record whether the catalogue still has a skill and how much its levels are
 * worth in refund. The refund adds up the prices SkillCostGetter gives for the current purchase
 * count, so it depends on the counter's state at the time of the call; nothing here changes that
 * count.
 */
#include "game/Skills/SkillCatalogueCheck.h"

#include <algorithm>
#include <climits>

#include "engine/di/ArgumentNullException.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillCollectionConfig.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

SkillCatalogueCheck::SkillCatalogueCheck(SkillCollectionConfig* spellCollectionConfig,
                                         SkillCostGetter* skillCostGetter, SkillBuyCounter* skillBuyCounter)
    : _spellCollectionConfig(spellCollectionConfig),
      _skillCostGetter(skillCostGetter),
      _skillBuyCounter(skillBuyCounter) {
    if (spellCollectionConfig == nullptr) {
        throw engine::di::ArgumentNullException("spellCollectionConfig");
    }
    if (skillCostGetter == nullptr) {
        throw engine::di::ArgumentNullException("skillCostGetter");
    }
    if (skillBuyCounter == nullptr) {
        throw engine::di::ArgumentNullException("skillBuyCounter");
    }
}

bool SkillCatalogueCheck::HasSkill(const std::string& id) {
    // Searches the whole catalogue on each call; an empty catalogue has no skill.
    const auto& spells = _spellCollectionConfig->Spells();
    return std::any_of(spells.begin(), spells.end(), [&](const auto& config) { return config->UId() == id; });
}

int SkillCatalogueCheck::GetRefund(int level) {
    // Summed in a wider type and capped at the end: two prices of 2,000,000,000 make
    // 4,000,000,000, which returns as INT_MAX instead of overflowing.
    long long sum = 0;
    for (const int price : _skillCostGetter->GetLastCost(_skillBuyCounter->GetCount(),
                                                         std::clamp(level, 0, SkillBase::kMaxLevel))) {
        sum += price;
    }
    return static_cast<int>(std::min<long long>(sum, INT_MAX));
}

}  // namespace Velto::Velto_Runeclash::Skills
