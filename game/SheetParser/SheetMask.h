#pragma once

#include <string>

#include "game/SheetParser/ESheet.h"

namespace GoogleSpreadsheets {

// The sheets a designer asks for on the command line: a number (the flags' sum, 0 to 127) or names joined
// by commas, each a flag's name or a sheet's ("towers", "Battle XP", "skill_buy_cost"; case, spaces and
// underscores ignored), or "all".
class SheetMask {
public:
    // Throws std::invalid_argument naming the word it does not know.
    static ESheet Parse(const std::string& text);
    static constexpr std::uint32_t kAll = 127;
};

}  // namespace GoogleSpreadsheets
