/*
 * Checks how SheetCells turns the text of a cell into a number, by running tables of texts through
 * Decimal and Integer. Each result pairs a value with a verdict, and the value is compared only
 * when the verdict is Ok.
 */
#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "game/SheetParser/SheetCells.h"

namespace {

using GoogleSpreadsheets::SheetCells;
using Read = SheetCells::Read;

struct DecimalCase {
    const char* text;
    Read read;
    double value;
};

TEST(SheetCellsTest, DecimalsReadAlikeInEveryLanguage) {
    // A language that writes decimal commas must not change what "2.5" or "2,5" read as.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Comma and point both mark decimals, but just one mark is allowed: "1,000,5" is no number.
    // "inf" and "nan" count as out of range, like "1e999", so they cannot pass as values.
    const DecimalCase cases[] = {
        {"2,5", Read::Ok, 2.5},        {"2.5", Read::Ok, 2.5},        {" -1,25 ", Read::Ok, -1.25},
        {"+3", Read::Ok, 3.0},         {"1e3", Read::Ok, 1000.0},     {"", Read::NotANumber, 0},
        {"fast", Read::NotANumber, 0}, {"2,5x", Read::NotANumber, 0}, {"1,000,5", Read::NotANumber, 0},
        {"inf", Read::OutOfRange, 0},  {"nan", Read::OutOfRange, 0},  {"1e999", Read::OutOfRange, 0},
    };
    for (const auto& c : cases) {
        const auto result = SheetCells::Decimal(c.text);
        EXPECT_EQ(result.read, c.read) << c.text;
        if (c.read == Read::Ok) {
            EXPECT_DOUBLE_EQ(result.value, c.value) << c.text;
        }
    }
    // setlocale returns null if the German locale is not installed. Nothing was changed then, so
    // there is nothing to put back.
    if (previous != nullptr) {
        std::setlocale(LC_NUMERIC, "C");
    }
}

TEST(SheetCellsTest, IntegersAreWholeNumbersThatFit) {
    // Integer is stricter than Decimal: "1e3" and "2,0" are refused although their values are
    // whole. "99999999999" has the right form but does not fit a 32-bit int.
    const struct {
        const char* text;
        Read read;
        int value;
    } cases[] = {
        {"12", Read::Ok, 12},         {" -7", Read::Ok, -7},
        {"+4", Read::Ok, 4},          {"1.5", Read::NotANumber, 0},
        {"2,0", Read::NotANumber, 0}, {"1e3", Read::NotANumber, 0},
        {"", Read::NotANumber, 0},    {"abc", Read::NotANumber, 0},
        {"++4", Read::NotANumber, 0}, {"99999999999", Read::OutOfRange, 0},
    };
    for (const auto& c : cases) {
        const auto result = SheetCells::Integer(c.text);
        EXPECT_EQ(result.read, c.read) << c.text;
        if (c.read == Read::Ok) {
            EXPECT_EQ(result.value, c.value) << c.text;
        }
    }
}

}  // namespace
