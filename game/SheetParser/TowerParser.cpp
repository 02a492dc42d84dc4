/*
 * Reads the tower healths of both sides into two local tables and moves them into the balance once
 * every row has passed. A refused row therefore leaves the balance as it was.
 */
#include "game/SheetParser/TowerParser.h"

#include <memory>
#include <vector>

#include "game/SheetParser/SheetRules.h"

namespace GoogleSpreadsheets {

using Velto::Runeclash::Data::TowerProperties;

void TowerParser::Parse(const IGoogleSheetParser::Rows& rows) {
    const SheetRules rules(kSheet);
    if (rows.size() < 2) {
        rules.Refuse(-1, -1, {}, "no level rows under the headings: the tower tables would be emptied");
    }
    // The heading row takes no level, so three rows make two levels and row 1 fills index 0. Both
    // tables always have the same length.
    std::vector<TowerProperties> player(rows.size() - 1);
    std::vector<TowerProperties> enemy(rows.size() - 1);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& cells = rows[r];
        const int row = static_cast<int>(r);
        rules.NeedCells(row, cells, 3);
        player[r - 1].Health = rules.Integer(row, cells, 1);
        rules.Positive(row, cells, 1, player[r - 1].Health);
        enemy[r - 1].Health = rules.Integer(row, cells, 2);
        rules.Positive(row, cells, 2, enemy[r - 1].Health);
    }
    // Missing configs are created only now, after the last check that can refuse the sheet.
    if (_balance.PlayerTower == nullptr) {
        _balance.PlayerTower = std::make_shared<Velto::Runeclash::Data::PlayerTowerConfig>();
    }
    if (_balance.Environment == nullptr) {
        _balance.Environment = std::make_shared<Velto::Runeclash::Data::LevelVisualConfig>();
    }
    _balance.PlayerTower->Levels = std::move(player);
    _balance.Environment->EnemyTowers = std::move(enemy);
}

}  // namespace GoogleSpreadsheets
