#pragma once

#include "game/Configs/GameBalance.h"
#include "game/SheetParser/IGoogleSheetParser.h"

namespace GoogleSpreadsheets {

// "Currency": from row 1, cell 0 a currency name (case ignored), cells 1 and 2 the least win and lose
// rewards, 3 and 4 the random add-on range, 5 the reward per survived wave (a decimal); each row goes into
// every reward entry of its currency. Refused: a name that is no currency, non-numbers, negative amounts, a
// range whose x lies above its y. A sheet of headings only changes nothing.
class CurrencyParser {
public:
    static constexpr const char* kSheet = "Currency";
    explicit CurrencyParser(Velto::Runeclash::Data::GameBalance& balance) : _balance(balance) {}
    void Parse(const IGoogleSheetParser::Rows& rows);

private:
    Velto::Runeclash::Data::GameBalance& _balance;
};

}  // namespace GoogleSpreadsheets
