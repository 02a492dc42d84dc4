#pragma once

#include <string>
#include <vector>

#include "game/SheetParser/ESheet.h"

namespace GoogleSpreadsheets {

// Turns the rows of one downloaded sheet (each a list of cell texts, as long as the service delivered it)
// into balance values. The project's one is bound under this contract only.
class IGoogleSheetParser {
public:
    using Rows = std::vector<std::vector<std::string>>;

    virtual ~IGoogleSheetParser() = default;
    virtual void Parse(const Rows& values, ESheet sheet) = 0;
};

}  // namespace GoogleSpreadsheets
