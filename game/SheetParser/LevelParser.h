#pragma once

#include "game/Configs/GameBalance.h"
#include "game/SheetParser/IGoogleSheetParser.h"

namespace GoogleSpreadsheets {

// "Levels": a one-cell row starts a level; the row after it names the level's enemies (cells 1 on, each an
// `EnemyPrefabs` name); every other row is a wave: cell k + 1 the count of enemy k (blank, words or 0: none).
// The level list is replaced whole. Refused: rows before the first level, a name that is no enemy, a
// negative count, a level without a single enemy, a sheet without levels.
class LevelParser {
public:
    static constexpr const char* kSheet = "Levels";
    explicit LevelParser(Velto::Runeclash::Data::GameBalance& balance) : _balance(balance) {}
    void Parse(const IGoogleSheetParser::Rows& rows);

private:
    Velto::Runeclash::Data::GameBalance& _balance;
};

}  // namespace GoogleSpreadsheets
