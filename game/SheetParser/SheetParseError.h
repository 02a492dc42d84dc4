#pragma once

#include <stdexcept>
#include <string>

namespace GoogleSpreadsheets {

// A sheet refused as a whole: where (row and column count from 0; -1 when the rule is about the whole sheet
// or row), the cell's text, and the rule it broke. Nothing of that sheet was written.
class SheetParseError : public std::runtime_error {
public:
    SheetParseError(std::string sheet, int row, int column, std::string cell, std::string rule);

    const std::string& sheet() const { return _sheet; }
    int row() const { return _row; }
    int column() const { return _column; }
    const std::string& cell() const { return _cell; }
    const std::string& rule() const { return _rule; }

private:
    std::string _sheet;
    int _row;
    int _column;
    std::string _cell;
    std::string _rule;
};

}  // namespace GoogleSpreadsheets
