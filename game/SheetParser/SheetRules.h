/*
 * Gives a sheet parser its checks, bound to one sheet's name. Each check returns quietly or ends
 * in Refuse, which throws, so a parser can use a value straight after its check. Rows and columns
 * are passed in only to name the place in the error.
 */
#pragma once

#include <string>
#include <vector>

#include "game/SheetParser/SheetCells.h"
#include "game/SheetParser/SheetParseError.h"

namespace GoogleSpreadsheets {

// The checks the sheet parsers share; each throws SheetParseError naming the sheet, row, column and cell.
class SheetRules {
public:
    explicit SheetRules(const char* sheet) : _sheet(sheet) {}

    // With column -1 the cells are not looked at, so callers may pass an empty list for a rule
    // about a row or the whole sheet.
    [[noreturn]] void Refuse(int row, int column, const std::vector<std::string>& cells,
                             const std::string& rule) const {
        throw SheetParseError(_sheet, row, column,
                              column >= 0 ? SheetCells::At(cells, column) : std::string(), rule);
    }
    void NeedCells(int row, const std::vector<std::string>& cells, std::size_t count) const {
        if (cells.size() < count) {
            Refuse(row, -1, cells,
                   "the row needs at least " + std::to_string(count) + " cells, it has " +
                       std::to_string(cells.size()));
        }
    }
    // A whole number, or the sheet is refused.
    int Integer(int row, const std::vector<std::string>& cells, int column) const {
        // Overflow is tested before the general failure so that it gets its own message.
        const auto read = SheetCells::Integer(SheetCells::At(cells, column));
        if (read.read == SheetCells::Read::OutOfRange) {
            Refuse(row, column, cells, "the number does not fit a whole number");
        }
        if (!read.ok()) {
            Refuse(row, column, cells, "a whole number is needed");
        }
        return read.value;
    }
    void AtLeast(int row, const std::vector<std::string>& cells, int column, double value,
                 double minimum) const {
        if (value < minimum) {
            Refuse(row, column, cells, "the value must be at least " + Number(minimum));
        }
    }
    void Positive(int row, const std::vector<std::string>& cells, int column, double value) const {
        // Written as a negation so that NaN, which fails every comparison, is refused as well.
        if (!(value > 0.0)) {
            Refuse(row, column, cells, "the value must be above 0");
        }
    }
    const char* sheet() const { return _sheet; }

private:
    static std::string Number(double value) {
        std::string text = std::to_string(value);
        // The point stops the erasing, so zeros of the whole part stay: "10.000000" becomes "10."
        // and then "10", while "2.500000" becomes "2.5".
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
    // Only the pointer is kept, so the name must outlive this object; the parsers pass their
    // static kSheet.
    const char* _sheet;
};

}  // namespace GoogleSpreadsheets
