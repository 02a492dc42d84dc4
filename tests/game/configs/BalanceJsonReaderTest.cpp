/*
 * Parses small JSON texts with BalanceDocument and checks what BalanceJsonReader finds in the tree
 * that results. A test first parses, then builds a reader over Root() with an empty field path,
 * and keeps the document in a local that outlives its readers. The reader keeps track of the
 * members asked for, and Done(), called last, throws a BalanceLoadError if one was passed over.
 * Besides that bookkeeping, the tests cover repeated names, the lifetime of texts and the
 * exactness of name lookup.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Configs/BalanceDocument.h"
#include "game/Configs/BalanceJsonReader.h"
#include "game/Configs/BalanceLoadError.h"

namespace {

using Velto::Runeclash::Data::BalanceDocument;
using Velto::Runeclash::Data::BalanceFieldPath;
using Velto::Runeclash::Data::BalanceJsonReader;
using Velto::Runeclash::Data::BalanceLoadError;

const std::string kFile = "balance/f.json";

// A record with `count` members "m000", "m001", ..., each holding its number.
std::string WideRecord(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        // Sixteen bytes hold any int: the letter, at most 11 characters of number and the
        // terminator make 13.
        char name[16];
        std::snprintf(name, sizeof name, "m%03d", i);
        // The conditional supplies the separator, so a count of 2 gives {"m000": 0, "m001": 1} and
        // a count of 0 gives {}.
        text += (i == 0 ? "\"" : ", \"") + std::string(name) + "\": " + std::to_string(i);
    }
    return text + "}";
}

struct UnreadCase {
    const char* name;
    std::string text;
    // Asked for in this order. A name may stand here twice, but each must be in the record, since
    // the test expects Has() to be true for it.
    std::vector<std::string> reads;
    std::string expectedField;  // empty: every member was read
};

class UnreadMemberTest : public ::testing::TestWithParam<UnreadCase> {};

// The records keep the file's order, yet the member reported unread is the first by name, whichever
// order the fields were read in; a name given twice is one member holding its last value.
TEST_P(UnreadMemberTest, NamesTheFirstUnreadMemberByName) {
    const UnreadCase& c = GetParam();
    const auto document = BalanceDocument::Parse(kFile, c.text);
    const BalanceJsonReader reader(document->Root(), kFile, BalanceFieldPath());
    for (const std::string& key : c.reads) {
        EXPECT_TRUE(reader.Has(key)) << key;
        // The returned value is dropped; the call is made for its effect on what Done() reports.
        reader.Member(key);
    }
    if (c.expectedField.empty()) {
        EXPECT_NO_THROW(reader.Done());
        // Leaves before the try block, whose FAIL() would fire when Done() rightly returns.
        return;
    }
    try {
        reader.Done();
        FAIL() << "an unread member passed";
    } catch (const BalanceLoadError& error) {
        EXPECT_EQ(error.Field(), c.expectedField);
        EXPECT_EQ(error.Reason(), "is not a field of this record");
    }
}

// In the first case alpha, beta and zeta stay unread, and alpha is reported although zeta stands
// first in the file. ReadAgain makes four reads of a three-member record but touches just a and b,
// so counting calls instead of names would miss c.
INSTANTIATE_TEST_SUITE_P(
    Records, UnreadMemberTest,
    ::testing::Values(UnreadCase{"FileOrderIsNotNameOrder",
                                 R"({"zeta": 1, "beta": 2, "alpha": 3, "gamma": 4})",
                                 {"gamma"},
                                 "alpha"},
                      UnreadCase{"ReadBackwards", R"({"a": 1, "b": 2, "c": 3})", {"c", "b", "a"}, ""},
                      UnreadCase{"ReadAgain", R"({"a": 1, "b": 2, "c": 3})", {"b", "b", "a", "a"}, "c"},
                      UnreadCase{"NameGivenTwice", R"({"x": 1, "y": 2, "x": 3})", {"x", "y"}, ""},
                      UnreadCase{"WideRecordAllRead", WideRecord(150),
                                 [] {
                                     std::vector<std::string> keys;
                                     for (int i = 149; i >= 0; --i) {
                                         // Eight bytes are enough here: i stays within 0 to 149,
                                         // so a name takes four characters and the terminator.
                                         char name[8];
                                         std::snprintf(name, sizeof name, "m%03d", i);
                                         keys.emplace_back(name);
                                     }
                                     return keys;
                                 }(),
                                 ""},
                      UnreadCase{"WideRecordOneUnreadPastTheInlineBits", WideRecord(150),
                                 [] {
                                     std::vector<std::string> keys;
                                     for (int i = 0; i < 150; ++i) {
                                         // Leaves out one member, so 149 of the 150 are read and
                                         // m140 is the one to report.
                                         if (i != 140) {
                                             char name[8];
                                             std::snprintf(name, sizeof name, "m%03d", i);
                                             keys.emplace_back(name);
                                         }
                                     }
                                     return keys;
                                 }(),
                                 "m140"}),
    [](const ::testing::TestParamInfo<UnreadCase>& info) { return std::string(info.param.name); });

TEST(BalanceJsonReaderTest, ANameGivenTwiceHoldsItsLastValue) {
    const auto document = BalanceDocument::Parse(kFile, R"({"x": 1, "y": {"z": 2, "z": 5}, "x": 7})");
    const BalanceJsonReader reader(document->Root(), kFile, BalanceFieldPath());
    // The bounds admit both 1 and 7, so it is the comparison that tells which of the two values
    // was kept.
    EXPECT_EQ(reader.Int("x", 0, 10), 7);
    const BalanceJsonReader inner = reader.Object("y");
    EXPECT_EQ(inner.Int("z", 0, 10), 5);
    EXPECT_EQ(BalanceJsonReader::Describe(document->Root()), "an object of 2 fields");

    std::string wide = WideRecord(150);
    // Turns the closing brace into a comma so that two more members can be appended; the raw
    // string below brings the new closing brace.
    wide.back() = ',';
    wide += R"( "m003": 999, "m149": -1})";
    const auto wideDocument = BalanceDocument::Parse(kFile, wide);
    const BalanceJsonReader wideReader(wideDocument->Root(), kFile, BalanceFieldPath());
    EXPECT_EQ(wideReader.Int("m003", -1, 1000), 999);
    EXPECT_EQ(wideReader.Int("m149", -1, 1000), -1);
    // A name that is not repeated keeps its own value beside the overridden m003.
    EXPECT_EQ(wideReader.Int("m004", -1, 1000), 4);
    EXPECT_EQ(BalanceJsonReader::Describe(wideDocument->Root()), "an object of 150 fields");
}

// Texts with escapes are kept by the document itself, those without point into its text: both outlive
// the text the document was given.
TEST(BalanceJsonReaderTest, TextsOutliveTheGivenText) {
    // Declared outside the block so that the document survives the string it was parsed from.
    std::unique_ptr<BalanceDocument> document;
    {
        std::string text =
            R"({"plain": "a long plain text past any small-string buffer", "esc\"aped": "l\ni\tne"})";
        document = BalanceDocument::Parse(kFile, std::move(text));
    }
    const BalanceJsonReader reader(document->Root(), kFile, BalanceFieldPath());
    EXPECT_EQ(reader.String("plain"), "a long plain text past any small-string buffer");
    // The name to ask for is the decoded one, with a bare quote, and \n and \t in the value have
    // become one character each.
    EXPECT_EQ(reader.String("esc\"aped"), "l\ni\tne");
    reader.Done();
}

// Names are compared in line by overlapping words up to 16 letters and by the library past that: a name of
// any length is found only by itself, not by one that differs from it in a single letter at any place.
TEST(BalanceJsonReaderTest, ANameIsFoundOnlyByItselfAtEveryLengthAndPlace) {
    for (std::size_t length = 0; length <= 24; ++length) {
        std::string name;
        for (std::size_t i = 0; i < length; ++i) {
            name += static_cast<char>('a' + i % 26);
        }
        // The second name is the first plus one letter, so a lookup that compared just the shared
        // part would confuse them. At length 0 the record is {"": 1, "x": 2}.
        const auto document = BalanceDocument::Parse(kFile, "{\"" + name + "\": 1, \"" + name + "x\": 2}");
        SCOPED_TRACE("length " + std::to_string(length));
        // FindMember gives the member's position, and the member count when nothing matches: 0 and
        // 1 here, 2 for the altered names below.
        EXPECT_EQ(document->Root().FindMember(name), 0u);
        EXPECT_EQ(document->Root().FindMember(name + "x"), 1u);
        for (std::size_t place = 0; place < length; ++place) {
            std::string other = name;
            // A capital Z occurs in none of the generated names, so the altered name is certain to
            // be absent.
            other[place] = 'Z';
            EXPECT_EQ(document->Root().FindMember(other), 2u) << other;
            EXPECT_FALSE(BalanceJsonReader(document->Root(), kFile, BalanceFieldPath()).Has(other)) << other;
        }
        const BalanceJsonReader reader(document->Root(), kFile, BalanceFieldPath());
        EXPECT_EQ(reader.Int(name + "x", 0, 5), 2);
        EXPECT_EQ(reader.Int(name, 0, 5), 1);
        reader.Done();
    }
}

}  // namespace
