/*
 * Edits unit statistics on copies and writes them back after the last row, so a refusal part way
 * changes nothing. A one-cell row chooses the copy that the following rows work on, and a level
 * counter walks down it. Both carry over from row to row, which makes the order of the rows
 * matter.
 */
#include "game/SheetParser/UnitsParser.h"

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "game/SheetParser/SheetRules.h"

namespace GoogleSpreadsheets {

using namespace Velto::Runeclash::Data;

namespace {

// Returns pointers into the balance's own unit lists, so those lists must not grow or shrink while
// the result is in use. The order decides which unit wins when two share a sheet name.
std::vector<DiceUnit*> Candidates(GameBalance& balance) {
    std::vector<DiceUnit*> units;
    for (auto& dice : balance.DiceIds) {
        for (auto& config : dice.DiceConfigs) {
            if (config == nullptr || config->DiceUnitsConfig == nullptr) {
                continue;
            }
            for (auto& unit : config->DiceUnitsConfig->Units) {
                units.push_back(&unit);
            }
        }
    }
    return units;
}

}  // namespace

void UnitsParser::Parse(const IGoogleSheetParser::Rows& rows) {
    const SheetRules rules(kSheet);
    const std::vector<DiceUnit*> candidates = Candidates(_balance);
    // The statistics being written, one copy per list (units may share a list); committed at the end.
    std::map<Velto::AssetUnitStats*, std::vector<UnitStats>> copies;
    // Points into the map above; std::map keeps its elements in place when others are added, so it
    // stays valid.
    std::vector<UnitStats>* selected = nullptr;
    std::size_t level = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& cells = rows[r];
        const int row = static_cast<int>(r);
        if (cells.size() == 1) {
            // Cleared before the search so that an unknown name does not let its rows fall to the
            // previous unit.
            selected = nullptr;
            level = 0;
            for (DiceUnit* unit : candidates) {
                if (unit->NameForGoogleSheets == cells[0]) {
                    if (unit->Data == nullptr || unit->Data->Stats.empty()) {
                        rules.Refuse(row, 0, cells, "the unit has no statistics to start from");
                    }
                    // A list already copied is not copied again: a second unit sharing it
                    // continues on the edited copy, from level 0.
                    auto [at, added] = copies.try_emplace(unit->Data.get(), unit->Data->Stats);
                    selected = &at->second;
                    break;
                }
            }
            continue;
        }
        if (selected == nullptr) {
            continue;
        }
        rules.NeedCells(row, cells, 7);
        if (level >= selected->size()) {
            // The list is never empty, as that was refused at selection, and level grows by one
            // per row, so one push is enough. With 3 levels stored, the fourth row has level 3 and
            // starts from level 2's values.
            selected->push_back(selected->back());
        }
        UnitStats& stats = (*selected)[level];
        // The order must match columns 1 to 5: column 3 writes fields[2], the health.
        float* fields[] = {&stats.MoveSpeed, &stats.AttackSpeed, &stats.Health, &stats.Damage,
                           &stats.EnemyUnitAttackDistance};
        for (int column = 1; column <= 6; ++column) {
            const auto read = SheetCells::Decimal(cells[static_cast<std::size_t>(column)]);
            if (read.read == SheetCells::Read::OutOfRange) {
                rules.Refuse(row, column, cells, "the number is not finite or out of range");
            }
            if (!read.ok() || read.value == 0.0) {
                continue;
            }
            rules.AtLeast(row, cells, column, read.value, 0.0);
            if (column <= 5) {
                if (read.value > std::numeric_limits<float>::max()) {
                    rules.Refuse(row, column, cells, "the number is out of range");
                }
                *fields[column - 1] = static_cast<float>(read.value);
            } else {
                // Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4).
                const double rounded = std::nearbyint(read.value);
                // Checked while still a double, because converting a value outside int's range is
                // undefined.
                if (rounded > std::numeric_limits<int>::max()) {
                    rules.Refuse(row, column, cells, "the reward does not fit a whole number");
                }
                stats.Reward = static_cast<int>(rounded);
            }
        }
        ++level;
    }
    // The only place where the balance is written.
    for (auto& [list, stats] : copies) {
        list->Stats = std::move(stats);
    }
}

}  // namespace GoogleSpreadsheets
