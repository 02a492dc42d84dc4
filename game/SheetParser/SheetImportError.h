#pragma once

#include <stdexcept>
#include <string>

namespace GoogleSpreadsheets {

// The import could not run or fetch a sheet: no or bad service settings, a failed or timed-out request, an
// error status, an answer not of the expected form. The text never holds the service key.
class SheetImportError : public std::runtime_error {
public:
    explicit SheetImportError(const std::string& what) : std::runtime_error("Sheet import: " + what) {}
};

}  // namespace GoogleSpreadsheets
