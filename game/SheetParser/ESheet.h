#pragma once

#include <cstdint>

namespace GoogleSpreadsheets {

// The sheets of the balance spreadsheet, as flags: a mask selects the sheets to import.
enum class ESheet : std::uint32_t {
    None = 0,
    BattleExp = 1,
    Currency = 2,
    Units = 4,
    Dices = 8,
    Levels = 16,
    Towers = 32,
    SkillBuyCost = 64,
};

constexpr ESheet operator|(ESheet a, ESheet b) {
    return static_cast<ESheet>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr ESheet operator&(ESheet a, ESheet b) {
    return static_cast<ESheet>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
// Every flag of `flag` lies inside `mask` (None lies inside every mask).
constexpr bool HasSheet(ESheet mask, ESheet flag) {
    return (mask & flag) == flag;
}

}  // namespace GoogleSpreadsheets
