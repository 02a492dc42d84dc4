#pragma once

#include "game/Configs/GameBalance.h"
#include "game/SheetParser/IGoogleSheetParser.h"

namespace GoogleSpreadsheets {

// "Towers HP": row r from 1 gives level r - 1: cell 1 the player's tower health, cell 2 the enemy's. Both
// tables are replaced whole; every health must be a whole number above 0 (a short row is refused, it would
// leave a tower of 0).
class TowerParser {
public:
    static constexpr const char* kSheet = "Towers HP";
    explicit TowerParser(Velto::Runeclash::Data::GameBalance& balance) : _balance(balance) {}
    void Parse(const IGoogleSheetParser::Rows& rows);

private:
    Velto::Runeclash::Data::GameBalance& _balance;
};

}  // namespace GoogleSpreadsheets
