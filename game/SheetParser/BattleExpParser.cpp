/*
 * Reads the sheet into a fresh list and swaps it into the balance only after the last row has
 * passed its checks, so a refused row leaves the old table in place.
 */
#include "game/SheetParser/BattleExpParser.h"

#include <memory>
#include <vector>

#include "game/SheetParser/SheetRules.h"

namespace GoogleSpreadsheets {

void BattleExpParser::Parse(const IGoogleSheetParser::Rows& rows) {
    const SheetRules rules(kSheet);
    if (rows.size() <= static_cast<std::size_t>(kFirstRow)) {
        rules.Refuse(-1, -1, {}, "no level rows under the headings: the experience table would be emptied");
    }
    std::vector<Velto::Runeclash::Data::BattleExpStats> stats;
    // The level is the position in the list: row 3 becomes level 0, row 4 level 1.
    for (std::size_t r = kFirstRow; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        rules.NeedCells(row, rows[r], 2);
        Velto::Runeclash::Data::BattleExpStats entry;
        entry.ExpCap = rules.Integer(row, rows[r], 1);
        rules.Positive(row, rows[r], 1, entry.ExpCap);
        stats.push_back(entry);
    }
    if (_balance.BattleExpLevels == nullptr) {
        _balance.BattleExpLevels = std::make_shared<Velto::Runeclash::Data::BattleExpLevelsConfig>();
    }
    // Only the list is replaced, so holders of the same config object see the new levels.
    _balance.BattleExpLevels->Stats = std::move(stats);
}

}  // namespace GoogleSpreadsheets
