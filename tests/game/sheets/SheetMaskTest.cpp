/*
 * Checks that SheetMask::Parse turns a number or a comma-separated list of sheet names into flags,
 * ignoring letter case.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "game/SheetParser/SheetMask.h"

namespace {

using GoogleSpreadsheets::ESheet;
using GoogleSpreadsheets::SheetMask;

TEST(SheetMaskTest, NamesAndNumbersGiveTheFlags) {
    EXPECT_EQ(SheetMask::Parse("12"), ESheet::Units | ESheet::Dices);
    EXPECT_EQ(SheetMask::Parse("towers,units"), ESheet::Towers | ESheet::Units);
    EXPECT_EQ(SheetMask::Parse("Battle XP, skill_buy_cost"), ESheet::BattleExp | ESheet::SkillBuyCost);
    EXPECT_EQ(SheetMask::Parse("Towers HP"), ESheet::Towers);
    EXPECT_EQ(SheetMask::Parse("all"), static_cast<ESheet>(127));
    EXPECT_EQ(SheetMask::Parse("0"), ESheet::None);
    // 127 sets the seven flags, so 128 is the first number too large. One unknown name refuses the
    // whole list.
    for (const char* bad : {"", "128", "-1", "towers,gems", ",", "1.5"}) {
        EXPECT_THROW(SheetMask::Parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
