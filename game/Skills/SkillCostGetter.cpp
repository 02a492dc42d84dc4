/*
 * Looks up purchase prices in the configured table, with counts outside it held at its first or
 * last entry; GetLastCost is built on GetCost and so shares its limits.
 */
#include "game/Skills/SkillCostGetter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::Skills {

SkillCostGetter::SkillCostGetter(SkillBuyConfig* spellBuyConfig) : _spellBuyConfig(spellBuyConfig) {
    if (spellBuyConfig == nullptr) {
        throw engine::di::ArgumentNullException("spellBuyConfig");
    }
}

int SkillCostGetter::GetCost(int countBuy) const {
    const std::vector<int>& costs = _spellBuyConfig->Costs();
    if (costs.empty()) {
        // Without this check last would be -1, and std::clamp is undefined when its upper bound is
        // below its lower one.
        throw std::logic_error("The skill purchase cost table is empty");
    }
    const int last = static_cast<int>(costs.size()) - 1;
    // With costs 10, 20, 30, a count of 5 gives 30 and -1 gives 10.
    return costs[static_cast<std::size_t>(std::clamp(countBuy, 0, last))];
}

// Newest price first: with costs 10, 20, 30, a count of 1 and three prices give 20, 10, 10. For 0
// or less the table is not read, so an empty one does not throw.
std::vector<int> SkillCostGetter::GetLastCost(int currentCountBuy, int count) const {
    std::vector<int> prices;
    for (int i = 0; i < count; ++i) {
        // Below the table the count stays at its first entry, so the subtraction cannot wrap.
        prices.push_back(GetCost(currentCountBuy < i ? -1 : currentCountBuy - i));
    }
    return prices;
}

}  // namespace Velto::Velto_Runeclash::Skills
