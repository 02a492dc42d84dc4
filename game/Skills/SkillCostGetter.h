#pragma once

#include <vector>

#include "engine/di/Args.h"
#include "game/Configs/SkillBuyConfig.h"

namespace Velto::Velto_Runeclash::Skills {

// The gem prices of skill purchases.
class SkillCostGetter {
public:
    using Inject = engine::di::Args<SkillBuyConfig*>;

    // Throws ArgumentNullException("spellBuyConfig") when the costs are missing.
    explicit SkillCostGetter(SkillBuyConfig* spellBuyConfig);

    // The price of the purchase after `countBuy` purchases: the table's entry, the count clamped into the
    // table. Throws std::logic_error when the table is empty.
    int GetCost(int countBuy) const;
    // `count` prices (none for 0 or less): those of the counts currentCountBuy, currentCountBuy - 1, ...
    std::vector<int> GetLastCost(int currentCountBuy, int count) const;

private:
    SkillBuyConfig* _spellBuyConfig;
};

}  // namespace Velto::Velto_Runeclash::Skills
