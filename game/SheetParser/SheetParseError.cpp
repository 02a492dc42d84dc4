/*
 * Builds the message of a refused sheet from the place and the rule, and keeps each part for the
 * getters.
 */
#include "game/SheetParser/SheetParseError.h"

#include <utility>

namespace GoogleSpreadsheets {

namespace {

std::string Describe(const std::string& sheet, int row, int column, const std::string& cell,
                     const std::string& rule) {
    std::string text = "Sheet \"" + sheet + "\" refused";
    if (row >= 0) {
        text += ", row " + std::to_string(row);
    }
    if (column >= 0) {
        text += ", column " + std::to_string(column) + ", cell \"" + cell + "\"";
    }
    return text + ": " + rule;
}

}  // namespace

// The base is built before the members, so Describe reads the arguments while they are whole; the
// moves below empty them only afterwards.
SheetParseError::SheetParseError(std::string sheet, int row, int column, std::string cell, std::string rule)
    : std::runtime_error(Describe(sheet, row, column, cell, rule)),
      _sheet(std::move(sheet)),
      _row(row),
      _column(column),
      _cell(std::move(cell)),
      _rule(std::move(rule)) {}

}  // namespace GoogleSpreadsheets
