/*
 * Collects the prices of a sheet into a local list and hands it to the purchase config in one step
 * at the end. A refusal on the way throws before that step, so the old costs stay.
 */
#include "game/SheetParser/SkillBuyCostParser.h"

#include <stdexcept>
#include <vector>

#include "game/SheetParser/SheetRules.h"

namespace GoogleSpreadsheets {

SkillBuyCostParser::SkillBuyCostParser(std::shared_ptr<Velto::Runeclash::Data::GameBalance> gameBalance) {
    if (gameBalance == nullptr) {
        throw std::invalid_argument("SkillBuyCostParser: gameBalance is null");
    }
    // The config is picked up once, here; a different one put into the balance later is not seen
    // by Parse.
    _skillBuyConfig = gameBalance->SkillBuyConfig;
}

void SkillBuyCostParser::Parse(const IGoogleSheetParser::Rows& rows) {
    const SheetRules rules(kSheet);
    std::vector<int> costs;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& cells = rows[r];
        if (cells.size() < 2) {
            continue;
        }
        const auto cost = SheetCells::Integer(cells[1]);
        if (cost.read == SheetCells::Read::OutOfRange) {
            rules.Refuse(static_cast<int>(r), 1, cells, "the price does not fit a whole number");
        }
        // Skipped rows leave no gap: "Price", "100", "250" in cell 1 give costs 0 and 1 as 100 and
        // 250.
        if (!cost.ok()) {
            continue;
        }
        rules.AtLeast(static_cast<int>(r), cells, 1, cost.value, 0);
        costs.push_back(cost.value);
    }
    if (costs.empty()) {
        rules.Refuse(-1, -1, {}, "no price in the sheet: the cost table would be emptied");
    }
    if (_skillBuyConfig == nullptr) {
        rules.Refuse(-1, -1, {}, "the balance has no skill purchase costs to write into");
    }
    _skillBuyConfig->SetParsedFromBalanceSheetCost(std::move(costs));
}

}  // namespace GoogleSpreadsheets
