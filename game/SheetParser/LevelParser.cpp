/*
 * Builds a new level list from the rows and puts it in place of the old one once the whole sheet
 * has been accepted. Each level's heading fills `columns` with prefabs, and the wave rows below
 * pair their counts with them by position. A level can be judged only when its last wave is known,
 * so `close` runs when the next level starts and again after the last row.
 */
#include "game/SheetParser/LevelParser.h"

#include <string>
#include <vector>

#include "game/SheetParser/SheetRules.h"

namespace GoogleSpreadsheets {

using namespace Velto::Runeclash::Data;

void LevelParser::Parse(const IGoogleSheetParser::Rows& rows) {
    const SheetRules rules(kSheet);
    std::vector<LevelBalanceData> levels;
    std::vector<std::string> columns;
    int levelRow = -1;
    bool inLevel = false;
    // Looks at levels.back(), so it must run before the next level is appended. Before the first
    // level it does nothing.
    auto close = [&] {
        if (!inLevel) {
            return;
        }
        bool anyEnemy = false;
        for (const auto& wave : levels.back().EnemiesWaves) {
            // One enemy in one wave is enough; other waves may be empty.
            anyEnemy = anyEnemy || !wave.Propirties.empty();
        }
        if (!anyEnemy) {
            rules.Refuse(levelRow, -1, {}, "the level starting here has no enemy in any wave");
        }
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& cells = rows[r];
        const int row = static_cast<int>(r);
        if (cells.size() == 1) {
            if (r + 1 >= rows.size()) {
                rules.Refuse(row, 0, cells, "a level starts on the last row: its heading row is missing");
            }
            close();
            levels.emplace_back();
            inLevel = true;
            levelRow = row;
            columns.clear();
            const auto& heading = rows[r + 1];
            // Heading cell c lands in columns[c - 1], so wave cell k + 1 belongs to columns[k].
            for (std::size_t c = 1; c < heading.size(); ++c) {
                const EnemyNameAndPrefab* enemy = _balance.FindEnemy(heading[c]);
                if (enemy == nullptr) {
                    rules.Refuse(row + 1, static_cast<int>(c), heading,
                                 "the heading names no enemy template");
                }
                columns.push_back(enemy->Prefab);
            }
            ++r;  // the heading row
            continue;
        }
        if (!inLevel) {
            rules.Refuse(row, -1, cells, "a wave row before the first level's one-cell row");
        }
        // Cell 0 holds no count, so three enemies need four cells.
        rules.NeedCells(row, cells, columns.size() + 1);
        EnemiesWave wave;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const int column = static_cast<int>(k + 1);
            const auto count = SheetCells::Integer(cells[k + 1]);
            if (count.read == SheetCells::Read::OutOfRange) {
                rules.Refuse(row, column, cells, "the count does not fit a whole number");
            }
            // Zero and unreadable counts add no entry; a negative one goes on to the check below.
            if (!count.ok() || count.value == 0) {
                continue;
            }
            rules.AtLeast(row, cells, column, count.value, 0);
            wave.Propirties.push_back(EnemiesWavePropirty{columns[k], count.value});
        }
        // A wave without enemies is still added and keeps its place in the order.
        levels.back().EnemiesWaves.push_back(std::move(wave));
    }
    close();
    if (levels.empty()) {
        rules.Refuse(-1, -1, {}, "no level in the sheet: the level list would be emptied");
    }
    _balance.Levels = std::move(levels);
}

}  // namespace GoogleSpreadsheets
