#pragma once

#include "game/Configs/GameBalance.h"
#include "game/SheetParser/IGoogleSheetParser.h"

namespace GoogleSpreadsheets {

// "Dices": one block per die configuration (dice in `DiceIds` order, then eras), each begun by a one-cell
// row; a two-cell row is skipped with the row after it; every other row is the block's next level row:
// cells 1 to 6 the faces' rarities ("a", "b", "c"; anything else keeps the face), 7 to 12 the faces' spawn
// counts (blank or words keep them), 13 the cooldown and 14 the experience cap (whole numbers above 0).
// Refused: short rows, rows outside a block, blocks or levels past the tables, negative counts.
class DiceParser {
public:
    static constexpr const char* kSheet = "Dices";
    explicit DiceParser(Velto::Runeclash::Data::GameBalance& balance) : _balance(balance) {}
    void Parse(const IGoogleSheetParser::Rows& rows);

private:
    Velto::Runeclash::Data::GameBalance& _balance;
};

}  // namespace GoogleSpreadsheets
