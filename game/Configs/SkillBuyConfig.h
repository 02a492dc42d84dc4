#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace Velto::Velto_Runeclash::Skills {

// Gem price of a skill purchase by the number of purchases made before it; the last entry prices
// every purchase past the table.
class SkillBuyConfig {
public:
    const std::vector<int>& Costs() const { return _costs; }
    // The spreadsheet import replaces the whole table. An empty table would price nothing: it throws
    // std::invalid_argument and the table stays.
    void SetParsedFromBalanceSheetCost(std::vector<int> costs) {
        if (costs.empty()) {
            throw std::invalid_argument("The skill purchase cost table must hold at least one price");
        }
        _costs = std::move(costs);
    }

private:
    std::vector<int> _costs;
};

}  // namespace Velto::Velto_Runeclash::Skills
