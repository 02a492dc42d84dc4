#pragma once

#include <optional>
#include <string>
#include <vector>

namespace GoogleSpreadsheets {

// Reading numbers out of cell texts, independently of the device's language. Spaces around the text are
// ignored; a sign is allowed.
class SheetCells {
public:
    enum class Read {
        Ok,
        NotANumber,  // empty, words, trailing characters
        OutOfRange,  // overflows the type, or is not finite
    };
    template <class T>
    struct Result {
        Read read = Read::NotANumber;
        T value{};
        bool ok() const { return read == Read::Ok; }
    };

    // A whole number that fits an int ("12"; "1.5" and "1e3" are not whole numbers).
    static Result<int> Integer(const std::string& text);
    // A finite decimal after every comma became a point ("2,5" is 2.5; "1e3" is 1000).
    static Result<double> Decimal(const std::string& text);

    // The cell's text, "" past the row's end.
    static const std::string& At(const std::vector<std::string>& row, int column);
};

}  // namespace GoogleSpreadsheets
