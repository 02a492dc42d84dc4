#pragma once

#include "game/Configs/GameBalance.h"
#include "game/SheetParser/IGoogleSheetParser.h"

namespace GoogleSpreadsheets {

// "Battle XP": rows 0 to 2 are headings; row 3 on gives in-round levels 0 on, cell 1 the experience cap
// (a whole number above 0). The list is replaced whole.
class BattleExpParser {
public:
    static constexpr const char* kSheet = "Battle XP";
    static constexpr int kFirstRow = 3;
    explicit BattleExpParser(Velto::Runeclash::Data::GameBalance& balance) : _balance(balance) {}
    void Parse(const IGoogleSheetParser::Rows& rows);

private:
    Velto::Runeclash::Data::GameBalance& _balance;
};

}  // namespace GoogleSpreadsheets
