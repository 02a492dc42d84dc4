/*
 * Holds the quick JSON reader to the behaviour of the nlohmann library. A text goes to the quick
 * reader, which either returns a value or declines with an empty optional, and to the library,
 * whose result is the reference; SameValue then compares the two, types included. BalanceDocument
 * is checked as well, because it must give the library's value or raise a load error whichever
 * reader handled the text. The cases crowd around the limits where the quick reader hands over:
 * digits, exponents, nesting and non-ASCII bytes.
 */
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/Configs/BalanceDocument.h"
#include "game/Configs/BalanceLoadError.h"
#include "game/Configs/QuickJsonParser.h"
#include "tests/game/configs/BalanceFilesFixture.h"

using nlohmann::json;
using Velto::Runeclash::Data::BalanceDocument;
using Velto::Runeclash::Data::BalanceLoadError;
using Velto::Runeclash::Data::QuickJsonParser;

namespace {

// Equal values of equal types all the way down (json's own == takes 5 and 5u and 5.0 as one).
::testing::AssertionResult SameValue(const json& a, const json& b, const std::string& at = "$") {
    // The type is compared first because the library stores 5 as unsigned, -5 as signed and 5.0 as
    // floating point, and its own comparison would let these pass for one another. Past this point
    // both values have one type, so the branches below test only the first.
    if (a.type() != b.type()) {
        return ::testing::AssertionFailure() << at << ": " << a.type_name() << " " << a.dump() << " against "
                                             << b.type_name() << " " << b.dump();
    }
    if (a.is_object()) {
        // With equal sizes, finding each key of the first object in the second proves the key sets
        // equal; no second pass is needed. Member order is not compared.
        if (a.size() != b.size()) {
            return ::testing::AssertionFailure() << at << ": " << a.size() << " members against " << b.size();
        }
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key())) {
                return ::testing::AssertionFailure() << at << ": no member " << it.key();
            }
            // The path grows on the way down, so a difference in the second element of member "b"
            // is reported at $.b[1]. The first difference found ends the walk.
            if (auto r = SameValue(*it, b.at(it.key()), at + "." + it.key()); !r) {
                return r;
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) {
            return ::testing::AssertionFailure()
                   << at << ": " << a.size() << " elements against " << b.size();
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (auto r = SameValue(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) {
                return r;
            }
        }
        return ::testing::AssertionSuccess();
    }
    // The sign bit is compared separately because 0.0 == -0.0 holds, and a lost minus would
    // otherwise go unnoticed. Other scalars use the library's comparison, which is exact once the
    // types agree.
    if (a.is_number_float() ? a.get<double>() != b.get<double>() ||
                                  std::signbit(a.get<double>()) != std::signbit(b.get<double>())
                            : a != b) {
        return ::testing::AssertionFailure() << at << ": " << a.dump() << " against " << b.dump();
    }
    return ::testing::AssertionSuccess();
}

struct Case {
    const char* text;
    bool quick;  // read by the quick parser (else left to the library)
};

TEST(QuickJsonParserTest, ReadsWhatTheLibraryReadsWithTheSameTypes) {
    // The expectations include what gets declined, not just what is read. Integers of 18 digits
    // are taken and those of 19 are left, which keeps the choice between signed, unsigned and
    // floating point at the 64-bit edges with the library. For repeated keys the last value wins,
    // also when an escape hides the match: "a/b" and "a\/b" are one key and end as 2.
    const Case cases[] = {
        {R"({"a": 1, "b": -2, "c": 2.5, "d": 1e3, "e": -0, "f": -0.0, "g": 0})", true},
        {R"( [true, false, null, "x", [], {}, [[1]], {"k": {"l": []}}] )", true},
        {R"({"escapes": "q\" b\\ s\/ \b\f\n\r\t end"})", true},
        {R"({"dup": 1, "dup": [2], "other": 3})", true},
        {R"({"a/b": 1, "z": 0, "a\/b": 2, "q\"k": {"q\"k": 3}, "": 4, "": 5})", true},
        {"{\"k\xc3\xa9y\": 1}", false},
        {R"({"max": 999999999999999999, "min": -999999999999999999})", true},
        {R"({"long": 1234567890123456789, "huge": 18446744073709551615, "past": 18446744073709551616})",
         false},
        {R"({"neg": -9223372036854775808, "past": -9223372036854775809})", false},
        {R"({"tiny": 1e-400, "sub": 4.9e-324, "exact": 0.1, "big": 1.7976931348623157e308})", false},
        {R"({"many": 0.30000000000000004, "e": 1E+2, "f": 5e-1, "g": 123.456e-7})", true},
        {R"({"u": "\u00e9\ud83d\ude00"})", false},
        {"{\"utf8\": \"caf\xc3\xa9\"}", false},
        {"\xef\xbb\xbf{\"bom\": 1}", false},
        {"\t\r\n 42 \n", true},
        {R"("just a string")", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const json expected = json::parse(c.text);
        const std::optional<json> quick = QuickJsonParser::TryParse(c.text);
        // A wrong answer in either direction fails: reading a text marked for the library is as
        // much an error here as declining a quick one.
        EXPECT_EQ(quick.has_value(), c.quick);
        if (quick) {
            EXPECT_TRUE(SameValue(*quick, expected));
        }
        // Runs for each case, so a declined text still has to come out with the library's value
        // through the document.
        EXPECT_TRUE(SameValue(BalanceDocument::Parse("f.json", c.text)->Root().ToJson(), expected));
    }
}

TEST(QuickJsonParserTest, LeavesEveryFaultToTheLibrary) {
    // Mostly broken grammar, but 1e400 and -1e400 are well formed and fail because they exceed the
    // range of a double. The quick reader only declines; the error itself comes from loading the
    // document.
    const char* faults[] = {
        "",      "   ",        "{",          "}",       "[1,]",     "{\"a\":1,}", "{\"a\" 1}",
        "{a:1}", "[01]",       "[1.]",       "[.5]",    "[1e]",     "[-]",        "[+1]",
        "tru",   "nulll",      "[1] [2]",    "\"open",  "\"\\x\"",  "\"a\tb\"",   "// c\n1",
        "[NaN]", "[Infinity]", "{\"a\":1}x", "[1e400]", "[-1e400]", "\"\\u12\"",  "[1 2]",
    };
    for (const char* text : faults) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(QuickJsonParser::TryParse(text).has_value());
        EXPECT_THROW(BalanceDocument::Parse("f.json", text), BalanceLoadError);
    }
}

TEST(QuickJsonParserTest, NestingPastTheLimitGoesToTheLibrary) {
    // A depth of 3 gives "[[[]]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(QuickJsonParser::TryParse(nested(QuickJsonParser::kMaxDepth)).has_value());
    const std::string deep = nested(QuickJsonParser::kMaxDepth + 1);
    // One level more is declined, yet the document below must still load it: the limit belongs to
    // the quick reader and does not make the text invalid.
    EXPECT_FALSE(QuickJsonParser::TryParse(deep).has_value());
    EXPECT_TRUE(SameValue(BalanceDocument::Parse("f.json", deep)->Root().ToJson(), json::parse(deep)));
}

// Runs of spaces and of plain letters are passed a word at a time: a byte that ends the run (a quote, an
// escape, a control or a non-ASCII byte, the text's end) is found at every place in the word and past it.
TEST(QuickJsonParserTest, FindsTheEndOfARunAtEveryPlaceInAWord) {
    // For a word of eight bytes, 20 covers two whole words and four bytes more. Run 0 puts the
    // ending byte right at the start.
    for (int run = 0; run <= 20; ++run) {
        const std::string letters(static_cast<std::size_t>(run), 'k');
        const std::string spaces(static_cast<std::size_t>(run), ' ');
        SCOPED_TRACE("run of " + std::to_string(run));
        // With a run of 2 the first text is {  "kk":  "kk"  }. The last one has the byte 0x7f
        // inside a string, which JSON allows unescaped, so it must not end the run as a control
        // byte would.
        const std::string plain[] = {
            "{" + spaces + "\"" + letters + "\":" + spaces + "\"" + letters + "\"" + spaces + "}",
            "[\"" + letters + "\\n" + letters + "\", \"" + letters + "\\\\\"]",
            "{\"" + letters + "\\\"x\": [\n" + spaces + "1,\n" + spaces + "\t2" + spaces + "\r\n]}",
            spaces + "\"" + letters + "\"",
            "[\"" + letters + "\x7f" + letters + "\"]",
        };
        for (const std::string& text : plain) {
            SCOPED_TRACE(text);
            const std::optional<json> quick = QuickJsonParser::TryParse(text);
            ASSERT_TRUE(quick.has_value());
            EXPECT_TRUE(SameValue(*quick, json::parse(text)));
        }
        // Some of these are faults, such as raw control bytes, an open string or a vertical tab
        // used as space; the accented letter is valid JSON that the quick reader leaves alone.
        // That is why only the refusal is checked and the library is not asked.
        const std::string refused[] = {
            "[\"" + letters + "\x01\"]",
            "[\"" + letters + "\xc3\xa9\"]",
            "{\"" + letters + "\x7f\xff\": 1}",
            "[\"" + letters,
            "[" + spaces + "\v1]",
            "{\"" + letters + "\t\": 1}",
        };
        for (const std::string& text : refused) {
            SCOPED_TRACE(text);
            EXPECT_FALSE(QuickJsonParser::TryParse(text).has_value());
        }
    }
}

// Decimals of every length and scale read to the very double the library reads, on both sides of the
// quick exact reckoning's limits (a significand of 2^53, a power of ten of 22).
TEST(QuickJsonParserTest, DecimalsReadToTheLibrarysDouble) {
    std::string text = "[";
    // Pairs around each limit: 9007199254740992 is 2^53 and the next integer has no exact double;
    // 1e22 is the last power of ten that a double holds exactly and 1e23 is not. Others reach the
    // same edges through a shifted point or an exponent.
    const char* fixed[] = {"9007199254740992.0",
                           "9007199254740993.0",
                           "900719925474099.3e1",
                           "1e22",
                           "1e23",
                           "1.5e-22",
                           "1.5e-23",
                           "0.000001",
                           "123456789012345678e-5",
                           "1234567890123456789e-5",
                           "0e999",
                           "-0.0e-5",
                           "4.35",
                           "0.1e+22",
                           "12e-0000",
                           "3.4e00001"};
    for (const char* number : fixed) {
        text += number;
        text += ",";
    }
    // A spread of values printed with 1 to 17 significant digits, plain and with exponents.
    std::uint64_t state = 12345;
    for (int i = 0; i < 3000; ++i) {
        // A fixed linear congruential sequence, wrapping in 64 bits by the rules of unsigned
        // arithmetic, so each run tests the same numbers. Dropping 11 bits leaves 53, which a
        // double holds exactly; scaling by 2^-53 gives a value from 0 up to but not including 1,
        // then a power of ten from -20 to 19 is applied.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const double magnitude = std::ldexp(static_cast<double>(state >> 11), -53) *
                                 std::pow(10.0, static_cast<double>(static_cast<int>(state % 40) - 20));
        char buffer[64];
        const int digits = 1 + i % 17;
        // Every third number has an exponent and `digits` significant digits, the others 1 to 8
        // decimals; odd turns are negative. For i = 1, digits is 2 and the format is "%.3f" with a
        // minus. Tiny values can print as -0.000, where the sign check in SameValue matters.
        // Values stay below 1e19, so 64 bytes are ample.
        std::snprintf(buffer, sizeof buffer, i % 3 == 0 ? "%.*e" : "%.*f",
                      i % 3 == 0 ? digits - 1 : 1 + digits % 8, (i % 2 == 0 ? 1.0 : -1.0) * magnitude);
        text += buffer;
        text += ",";
    }
    // Turns the last comma into the closing bracket; a trailing comma would be a fault.
    text.back() = ']';
    const std::optional<json> quick = QuickJsonParser::TryParse(text);
    // All numbers share one array, so a single declined number would fail here for the whole text.
    ASSERT_TRUE(quick.has_value());
    EXPECT_TRUE(SameValue(*quick, json::parse(text)));
}

// The common numbers are read by a short way in line and the rest by the full one: on both sides of the
// short way's limits (18 digits, 22 decimals, a significand of 2^53, a sign, an exponent after the
// decimals) they read to the library's value and type, whole and inside records and lists.
TEST(QuickJsonParserTest, NumbersOnBothSidesOfTheShortReadingReadAsTheLibraryReadsThem) {
    // Neighbours straddle a limit: 18 and 19 digits, 22 and 23 decimals, and 9007199254740.992
    // against .993, whose digits without the point are 2^53 and 2^53 + 1.
    const std::string numbers[] = {
        "0",
        "-0",
        "7",
        "-7",
        "999999999999999999",
        "-999999999999999999",
        "1000000000000000000",
        "0.5",
        "-0.0",
        "3.0",
        "12.25",
        "0.1234567890123456789012",
        "0.12345678901234567890123",
        "0.0000000000000000000001",
        "0.00000000000000000000001",
        "9007199254740992",
        "9007199254740.992",
        "9007199254740.993",
        "90071992547409.93",
        "123456789.123456789",
        "123456789.1234567891",
        "1.5e3",
        "1.5E-3",
        "2e0",
        "01",
    };
    for (const std::string& number : numbers) {
        // For 7 the texts are 7, [7] and {"n": 7, "m": [7]}, so the number is ended in turn by the
        // text's end, a bracket and a comma.
        for (const std::string& text :
             {number, "[" + number + "]", "{\"n\": " + number + ", \"m\": [" + number + "]}"}) {
            SCOPED_TRACE(text);
            // A leading zero is not JSON; the library would throw too, so there is no reference
            // value to compare and the loop moves on.
            if (number == "01") {
                EXPECT_THROW(BalanceDocument::Parse("f.json", text), BalanceLoadError);
                continue;
            }
            EXPECT_TRUE(
                SameValue(BalanceDocument::Parse("f.json", text)->Root().ToJson(), json::parse(text)));
        }
    }
}

TEST(QuickJsonParserTest, ReleaseEmptiesAValueOfAnyNesting) {
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') + R"({"k": ["text", 1, {"n": null}]})" +
               std::string(static_cast<std::size_t>(depth), ']');
    };
    // The object inside the brackets adds levels of its own: with kMaxDepth - 1 brackets it sits
    // exactly at the limit, and its list and inner object lie past it. The library builds the
    // value, since the quick reader would decline the deepest ones.
    for (const int depth : {0, 3, QuickJsonParser::kMaxDepth - 1, QuickJsonParser::kMaxDepth + 50}) {
        SCOPED_TRACE(depth);
        json value = json::parse(nested(depth));
        QuickJsonParser::Release(value);
        EXPECT_TRUE(value.is_null());
    }
    json scalar = "a text long enough to live on the heap";
    // A value without children must end as null as well.
    QuickJsonParser::Release(scalar);
    EXPECT_TRUE(scalar.is_null());
}

class QuickJsonShippedBalanceTest : public BalanceFilesFixture {};

// Every shipped file is read quickly, to the very value the library reads.
TEST_F(QuickJsonShippedBalanceTest, EveryShippedFileReadsTheSame) {
    // Without this an empty set of files would pass the loop below without checking anything.
    ASSERT_FALSE(_files.empty());
    for (const auto& [name, text] : _files) {
        SCOPED_TRACE(name);
        const std::optional<json> quick = QuickJsonParser::TryParse(text);
        // Stricter than correctness needs: a shipped file that merely falls back to the library
        // fails here, which guards the loading speed.
        ASSERT_TRUE(quick.has_value());
        EXPECT_TRUE(SameValue(*quick, json::parse(text)));
    }
}

}  // namespace
