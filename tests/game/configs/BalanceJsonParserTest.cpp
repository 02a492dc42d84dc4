/*
 * Compares the quick JSON parser with the full nlohmann parser. TryParse either returns a document
 * or returns nothing, and the tests pin down both sides: what it accepts must equal the full
 * result in value and in number kind, and what it declines goes to the full parser by way of
 * BalanceJsonReader::Parse. Errors from that path must arrive as BalanceLoadError with file, field
 * and value. The last test holds the shipped files to the quick path.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BalanceFilesFixture.h"
#include "game/Configs/BalanceJsonParser.h"
#include "game/Configs/BalanceJsonReader.h"
#include "game/Configs/BalanceLoadError.h"

namespace {

using nlohmann::json;
using Velto::Runeclash::Data::BalanceJsonParser;
using Velto::Runeclash::Data::BalanceJsonReader;
using Velto::Runeclash::Data::BalanceLoadError;

// Equal values of equal kinds: json's own == takes 1, 1u and 1.0 for one value.
::testing::AssertionResult Same(const json& a, const json& b, const std::string& where = "") {
    // Separates signed, unsigned and floating numbers, which json's == would treat as equal.
    if (a.type() != b.type()) {
        return ::testing::AssertionFailure() << where << ": " << a.type_name() << " vs " << b.type_name();
    }
    if (a.is_object()) {
        if (a.size() != b.size()) {
            return ::testing::AssertionFailure()
                   << where << ": " << a.size() << " vs " << b.size() << " fields";
        }
        // Both objects are walked in step. That works because json keeps its keys sorted, so equal
        // key sets come in the same order whatever the order in the text.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) {
                return ::testing::AssertionFailure() << where << ": key " << ia.key() << " vs " << ib.key();
            }
            // The path grows on the way down, so a difference is reported as, say, ".a.c[1]".
            if (auto same = Same(*ia, *ib, where + "." + ia.key()); !same) {
                return same;
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) {
            return ::testing::AssertionFailure()
                   << where << ": " << a.size() << " vs " << b.size() << " entries";
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (auto same = Same(a[i], b[i], where + "[" + std::to_string(i) + "]"); !same) {
                return same;
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float()) {
        // Bit for bit, so that -0.0 and 0.0 differ.
        const double x = a.get<double>();
        const double y = b.get<double>();
        if (std::memcmp(&x, &y, sizeof x) != 0) {
            return ::testing::AssertionFailure() << where << ": " << a.dump() << " vs " << b.dump();
        }
        return ::testing::AssertionSuccess();
    }
    // Only strings, booleans, null and integers get here, with equal types already ensured, so
    // plain comparison is exact.
    if (a != b) {
        return ::testing::AssertionFailure() << where << ": " << a.dump() << " vs " << b.dump();
    }
    return ::testing::AssertionSuccess();
}

TEST(BalanceJsonParserTest, BuildsWhatTheFullParserBuilds) {
    // The long integers sit on both sides of the limits: 9223372036854775808 no longer fits a
    // signed 64-bit number and becomes unsigned, 18446744073709551616 fits neither and becomes a
    // double. With a repeated key the last value wins, even if its type differs.
    const char* texts[] = {
        "0",
        "-0",
        "-0.0",
        "17",
        "-17",
        "9223372036854775807",
        "9223372036854775808",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "1.5",
        "-2.25e3",
        "1E-7",
        "1e+2",
        "0.1",
        "4.9e-324",
        "-2.5e-320",
        "123456789012345678901234567890",
        "3.141592653589793238462643383279",
        "true",
        "false",
        "null",
        "\"\"",
        "\"plain text ~!@#$%^&*()_+{}|:<>?\x7f\"",
        "[]",
        "{}",
        " \t\r\n[ 1 , 2.0 , -3 , \"x\" , [ ] , { } ] \n",
        "{\"b\": 1, \"a\": {\"c\": [true, false, null]}}",
        "{\"a\": 1, \"a\": 2}",
        "{\"a\": {\"x\": 1}, \"a\": [2]}",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto quick = BalanceJsonParser::TryParse(text);
        ASSERT_TRUE(quick.has_value());
        EXPECT_TRUE(Same(*quick, json::parse(text)));
    }
}

TEST(BalanceJsonParserTest, LeavesEverythingElseToTheFullParser) {
    // Two groups mixed: broken texts, and valid JSON the quick parser declines, such as escapes,
    // bytes beyond ASCII, a byte order mark and 100 nested arrays. They are std::string because
    // one text contains a zero byte, kept by giving its length of 7; a plain char pointer would
    // end there.
    const std::string texts[] = {
        "",
        " ",
        "[1,]",
        "[1 2]",
        "{\"a\" 1}",
        "{\"a\": 1,}",
        "{1: 2}",
        "[01]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[-]",
        "[+1]",
        "[tru]",
        "[nul]",
        "[\"open]",
        "[1] [2]",
        "[1]x",
        std::string("[\"a\0b\"]", 7),
        "[\"tab\there\"]",
        "[\"escaped \\\" quote\"]",
        "[\"\\u00e9\"]",
        "[\"caf\xc3\xa9\"]",
        "\xef\xbb\xbf[1]",
        "[1e400]",
        "[-1e400]",
        std::string(100, '[') + std::string(100, ']'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(BalanceJsonParser::TryParse(text).has_value());
    }
}

TEST(BalanceJsonParserTest, ReaderParseAgreesWithTheFullParserOnTextsLeftToIt) {
    // Valid JSON outside the quick subset still loads, and a broken text still names its byte.
    const char* valid[] = {"[\"caf\xc3\xa9\", \"\\n\\u0041\"]", "\xef\xbb\xbf{\"a\": 1}"};
    for (const char* text : valid) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Same(BalanceJsonReader::Parse("file.json", text), json::parse(text)));
    }
    try {
        BalanceJsonReader::Parse("file.json", "[1, 2,, 3]");
        FAIL() << "a broken text parsed";
    } catch (const BalanceLoadError& error) {
        EXPECT_EQ(error.File(), "file.json");
        EXPECT_EQ(error.Field(), "(file)");
        // Bytes are counted from 1: in "[1, 2,, 3]" the second of the two adjacent commas is the
        // seventh.
        EXPECT_EQ(error.Value(), "byte 7");
    }
}

TEST(BalanceJsonParserTest, ANumberBeyondTheDoubleRangeIsABalanceError) {
    // Well-formed numbers too large for a double. The full parser reports them as a range error
    // rather than a syntax error, and the reader must turn that into a BalanceLoadError too.
    for (const char* text : {"[1e400]", "{\"a\": -2e308}"}) {
        SCOPED_TRACE(text);
        try {
            BalanceJsonReader::Parse("file.json", text);
            FAIL() << "the text parsed";
        } catch (const BalanceLoadError& error) {
            EXPECT_EQ(error.File(), "file.json");
            EXPECT_EQ(error.Field(), "(file)");
            EXPECT_NE(error.Value().find("range"), std::string::npos) << error.what();
        }
    }
}

using ShippedBalanceTextTest = BalanceFilesFixture;

TEST_F(ShippedBalanceTextTest, EveryShippedFileTakesTheQuickPathToTheSameDocument) {
    for (const auto& [path, text] : _files) {
        SCOPED_TRACE(path);
        const auto quick = BalanceJsonParser::TryParse(text);
        // An escape or a letter beyond ASCII in a shipped file fails here even though the file
        // would still load through the full parser.
        ASSERT_TRUE(quick.has_value());
        EXPECT_TRUE(Same(*quick, json::parse(text)));
    }
}

}  // namespace
