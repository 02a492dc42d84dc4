#pragma once

#include "game/Configs/GameBalance.h"
#include "game/SheetParser/IGoogleSheetParser.h"

namespace GoogleSpreadsheets {

// "Units": from row 1, a one-cell row selects the first die unit (dice in `DiceIds` order, then eras, then
// units) whose `NameForGoogleSheets` is that text; the rows after it are that unit's levels 0 on: cells 1 to
// 6 the move speed, attack speed, health, damage, reach and reward (decimals; blank, words and 0 keep the old
// value; the reward rounds half to even). A level past the list starts as a copy of the one before it.
// Rows of an unknown unit are skipped. Refused: negative values, numbers out of range, short rows.
class UnitsParser {
public:
    static constexpr const char* kSheet = "Units";
    explicit UnitsParser(Velto::Runeclash::Data::GameBalance& balance) : _balance(balance) {}
    void Parse(const IGoogleSheetParser::Rows& rows);

private:
    Velto::Runeclash::Data::GameBalance& _balance;
};

}  // namespace GoogleSpreadsheets
