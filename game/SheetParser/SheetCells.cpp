/*
 * Turns cell texts into numbers with std::from_chars and reports unreadable ones through the
 * result's `read` instead of throwing. Trimmed prepares the text, and FromChars does the
 * conversion for both number types.
 */
#include "game/SheetParser/SheetCells.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace GoogleSpreadsheets {

namespace {

// "+5" becomes "5", while "+-5" and a lone "+" keep the plus and so fail to read as numbers.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    std::string result = text.substr(first, last - first + 1);
    // from_chars takes a minus sign only.
    if (result.size() > 1 && result[0] == '+' && result[1] != '-' && result[1] != '+') {
        result.erase(0, 1);
    }
    return result;
}

template <class T>
SheetCells::Result<T> FromChars(const std::string& text) {
    SheetCells::Result<T> result;
    if (text.empty()) {
        return result;
    }
    const char* end = text.data() + text.size();
    std::from_chars_result parsed{};
    if constexpr (std::is_same_v<T, double>) {
        parsed = std::from_chars(text.data(), end, result.value, std::chars_format::general);
    } else {
        parsed = std::from_chars(text.data(), end, result.value);
    }
    // Tested before the range: "99999999999" is used up and is OutOfRange for an int, but
    // "99999999999x" stops at the x and is NotANumber.
    if (parsed.ptr != end) {
        result.read = SheetCells::Read::NotANumber;
        return result;
    }
    if (parsed.ec == std::errc::result_out_of_range) {
        result.read = SheetCells::Read::OutOfRange;
        return result;
    }
    if (parsed.ec != std::errc()) {
        return result;
    }
    result.read = SheetCells::Read::Ok;
    return result;
}

}  // namespace

SheetCells::Result<int> SheetCells::Integer(const std::string& text) {
    return FromChars<int>(Trimmed(text));
}

SheetCells::Result<double> SheetCells::Decimal(const std::string& text) {
    std::string pointed = Trimmed(text);
    // Commas are not taken as thousands separators: "1,000" reads as 1, and "1,000,5" gets two
    // points and is NotANumber.
    for (char& c : pointed) {
        if (c == ',') {
            c = '.';
        }
    }
    Result<double> result = FromChars<double>(pointed);
    if (result.ok() && !std::isfinite(result.value)) {
        // "inf" and "nan" read as numbers but are no values of a balance.
        result.read = Read::OutOfRange;
    }
    return result;
}

// The shared empty text lets a reference be returned for negative columns too; otherwise the
// reference lives only as long as the row.
const std::string& SheetCells::At(const std::vector<std::string>& row, int column) {
    static const std::string empty;
    return column >= 0 && static_cast<std::size_t>(column) < row.size()
               ? row[static_cast<std::size_t>(column)]
               : empty;
}

}  // namespace GoogleSpreadsheets
