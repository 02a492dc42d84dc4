#pragma once

#include <vector>

namespace Velto::Velto_Runeclash::Skills {

// Gem price of a skill purchase by the number of purchases made before it; the last entry prices
// every purchase past the table.
class SkillBuyConfig {
public:
    const std::vector<int>& Costs() const { return _costs; }
    // The spreadsheet import replaces the whole table.
    void SetParsedFromBalanceSheetCost(std::vector<int> costs) { _costs = std::move(costs); }

private:
    std::vector<int> _costs;
};

}  // namespace Velto::Velto_Runeclash::Skills
