/*
 * Runs the analytics service against a real temporary folder and compares the JSON lines it leaves
 * there with literal text. The cases cover the exact spelling of events, flushing, numbering by
 * seq, moving a full file aside, and what happens when writing fails. The fixture collects the
 * service's problem reports in a list, so a test can assert both that a line was lost and how
 * often that was reported. A last test covers ApplicationFocus, whose change notice must fire on
 * real changes only.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/ApplicationFocus.h"
#include "engine/services/FileAnalyticsService.h"
#include "support/TempFolder.h"

namespace {

using engine::services::ApplicationFocus;
using engine::services::FileAnalyticsService;
using engine::services::IAnalyticsService;
using Reason = IAnalyticsService::FlowReason;
using Kind = IAnalyticsService::UpgradeKind;

// Reads the file afresh on each call and strips the line ends. A file that does not exist gives an
// empty list, not an error, so a comparison with expected lines still fails plainly.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class FileAnalyticsServiceTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return _folder.Path() / "analytics.jsonl"; }
    std::filesystem::path Rotated() const { return _folder.Path() / "analytics.1.jsonl"; }

    TempFolder _folder;
    std::vector<std::string> _reports;
    // The returned function holds this fixture's address and appends to _reports, so a service
    // given it must end before the fixture does. The tests keep their services as locals for that
    // reason.
    FileAnalyticsService::Reporter Reporter() {
        return [this](const std::string& text) { _reports.push_back(text); };
    }
};

// One row of the table below: the call to make and the text it must produce. The seq prefix is
// left out because each row runs on a new service and file, where it is the same.
struct GoldenCase {
    const char* what;
    std::function<void(IAnalyticsService&)> send;
    const char* line;  // without the leading {"seq":1,
};

// The comparison is on raw text, not parsed JSON, so the order of the fields and the spelling of
// enum names are part of what is fixed here. Renaming a field or reordering the output breaks a
// row.
TEST_F(FileAnalyticsServiceTest, EveryEventIsOneLineWithItsArgumentsByName) {
    const std::vector<GoldenCase> cases = {
        {"level started", [](IAnalyticsService& a) { a.LevelStarted(3); },
         R"("event":"level_started","level":3})"},
        {"level failed", [](IAnalyticsService& a) { a.LevelFailed("overthrown"); },
         R"("event":"level_failed","reason":"overthrown"})"},
        {"level completed", [](IAnalyticsService& a) { a.LevelCompleted(); },
         R"("event":"level_completed"})"},
        {"gameplay started", [](IAnalyticsService& a) { a.GameplayStarted(); },
         R"("event":"gameplay_started"})"},
        {"design",
         [](IAnalyticsService& a) {
             a.DesignEvent("DiceBattle", {"Name_green", "Suggested", "Epoch_Num_0"});
         },
         R"("event":"design","name":"DiceBattle","dimensions":["Name_green","Suggested","Epoch_Num_0"]})"},
        {"design without dimensions", [](IAnalyticsService& a) { a.DesignEvent("x", {}); },
         R"("event":"design","name":"x","dimensions":[]})"},
        {"custom, in the given order",
         [](IAnalyticsService& a) {
             // The three values have different types, and each must keep its JSON form: a bare
             // number, a quoted string and a bare false. The keys are not in alphabetical order,
             // so a writer that sorted them would fail.
             a.CustomEvent("result_round",
                           {{"Level", 3LL}, {"Status", std::string("Win")}, {"Is_used_revive", false}});
         },
         R"("event":"custom","name":"result_round","params":{"Level":3,"Status":"Win","Is_used_revive":false}})"},
        {"item obtained", [](IAnalyticsService& a) { a.ItemObtained("2_green", 1, Reason::Progression); },
         R"("event":"item_obtained","item":"2_green","level":1,"reason":"Progression"})"},
        {"item upgraded",
         [](IAnalyticsService& a) { a.ItemUpgraded(Kind::Item, "3_purple", 4, Reason::Other); },
         R"("event":"item_upgraded","kind":"Item","item":"3_purple","level":4,"reason":"Other"})"},
        {"offer shown", [](IAnalyticsService& a) { a.OfferShown("gems_100", ""); },
         R"("event":"offer_shown","offer":"gems_100","product":""})"},
        {"advertisement offered",
         [](IAnalyticsService& a) { a.RewardedAdOffered("revive", "RewardedVideo"); },
         R"("event":"ad_offered","placement":"revive","kind":"RewardedVideo"})"},
        {"texts are escaped", [](IAnalyticsService& a) { a.LevelFailed("a\"b\\c\nd\x01"); },
         R"("event":"level_failed","reason":"a\"b\\c\nd\u0001"})"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since all rows share the same assertion below.
        SCOPED_TRACE(c.what);
        // Without this the service would append to the previous row's file, and the comparison
        // would see more than one line.
        std::filesystem::remove(File());
        {
            // The inner block ends the service before the file is read and before the next row
            // removes it.
            FileAnalyticsService analytics(_folder.Path(), FileAnalyticsService::kDefaultMaxBytes,
                                           Reporter());
            c.send(analytics);
        }
        EXPECT_EQ(Lines(File()), std::vector<std::string>{std::string(R"({"seq":1,)") + c.line});
    }
    // None of the ordinary events may count as a problem.
    EXPECT_TRUE(_reports.empty());
}

TEST_F(FileAnalyticsServiceTest, EachLineIsOnDiskAtOnceAndANewRunAppendsFromSeqOne) {
    {
        FileAnalyticsService analytics(_folder.Path(), FileAnalyticsService::kDefaultMaxBytes, Reporter());
        analytics.LevelStarted(1);
        // Read while the service is still open: the line must already be flushed.
        EXPECT_EQ(Lines(File()), std::vector<std::string>{R"({"seq":1,"event":"level_started","level":1})"});
        analytics.LevelCompleted();
    }
    // A second service on the same folder stands for the next run. It must keep the two older
    // lines and count from 1 again, so seq is unique within a run but not within the file.
    FileAnalyticsService next(_folder.Path(), FileAnalyticsService::kDefaultMaxBytes, Reporter());
    next.GameplayStarted();
    EXPECT_EQ(Lines(File()), (std::vector<std::string>{R"({"seq":1,"event":"level_started","level":1})",
                                                       R"({"seq":2,"event":"level_completed"})",
                                                       R"({"seq":1,"event":"gameplay_started"})"}));
}

TEST_F(FileAnalyticsServiceTest, PastTheLimitTheFileMovesAsideAndAFreshOneBegins) {
    // Each "level_completed" line of a one-digit seq is 36 bytes; a limit of 80 holds two of them.
    const std::string line1 = R"({"seq":1,"event":"level_completed"})";
    // Guards the arithmetic the test rests on: 35 characters plus the line end make 36. Two lines
    // take 72 bytes and fit in 80, a third would need 108. If the format changes, this stops the
    // test before the later checks mislead.
    ASSERT_EQ(line1.size() + 1, 36u);
    FileAnalyticsService analytics(_folder.Path(), 80, Reporter());
    for (int i = 0; i < 5; ++i) {
        analytics.LevelCompleted();
    }
    // 1,2 -> moved aside when 3 came; 3,4 -> moved aside (replacing 1,2) when 5 came.
    EXPECT_EQ(Lines(Rotated()), (std::vector<std::string>{R"({"seq":3,"event":"level_completed"})",
                                                          R"({"seq":4,"event":"level_completed"})"}));
    EXPECT_EQ(Lines(File()), std::vector<std::string>{R"({"seq":5,"event":"level_completed"})"});
    EXPECT_EQ(analytics.LinesWritten(), 5u);
    EXPECT_TRUE(_reports.empty());
}

TEST_F(FileAnalyticsServiceTest, AnOldFileOverTheLimitMovesAsideAtTheFirstLine) {
    {
        std::ofstream old(File());
        // 100 characters and a line end make 101 bytes, already past the limit of 80 before this
        // run writes anything. The size of an existing file must therefore count, not just the
        // bytes written by the service itself.
        old << std::string(100, 'x') << '\n';
    }
    FileAnalyticsService analytics(_folder.Path(), 80, Reporter());
    analytics.LevelCompleted();
    // The old content moves whole and unparsed, although it is not JSON.
    EXPECT_EQ(Lines(Rotated()), std::vector<std::string>{std::string(100, 'x')});
    EXPECT_EQ(Lines(File()), std::vector<std::string>{R"({"seq":1,"event":"level_completed"})"});
}

TEST_F(FileAnalyticsServiceTest, AFolderThatCannotBeWrittenDropsLinesReportsOnceAndRecovers) {
    // The folder is not created yet. Constructing the service on it must succeed too, because the
    // constructor call below is not expected to throw.
    const auto missing = _folder.Path() / "later";
    FileAnalyticsService analytics(missing, FileAnalyticsService::kDefaultMaxBytes, Reporter());
    EXPECT_NO_THROW(analytics.LevelStarted(1));
    EXPECT_NO_THROW(analytics.LevelCompleted());
    EXPECT_EQ(analytics.LinesDropped(), 2u);
    // Two lines were dropped but only one report came, so a lasting failure does not flood the
    // reporter. The ASSERT also protects the index on the next line.
    ASSERT_EQ(_reports.size(), 1u);
    EXPECT_EQ(_reports[0].find(missing.string()), std::string::npos) << "the report names no path";

    std::filesystem::create_directory(missing);
    // The service was not rebuilt, so it has to try the file again on a later event. Dropped
    // events still use up a number: 1 and 2 were lost, and this one is 3.
    analytics.GameplayStarted();
    // The gap in seq shows the lost lines.
    EXPECT_EQ(Lines(missing / "analytics.jsonl"),
              std::vector<std::string>{R"({"seq":3,"event":"gameplay_started"})"});
    EXPECT_EQ(_reports.size(), 1u);
}

// On Linux, /dev/full accepts being opened but fails writes with "no space left". That separates
// this case from the missing folder, where the file cannot be opened at all.
TEST_F(FileAnalyticsServiceTest, AFullDiskDropsTheLineAndTheGameGoesOn) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no full device on this system";
    }
    // The link sits under the service's own file name, so the service writes to the device without
    // knowing it.
    std::filesystem::create_symlink("/dev/full", File());
    FileAnalyticsService analytics(_folder.Path(), FileAnalyticsService::kDefaultMaxBytes, Reporter());
    EXPECT_NO_THROW(analytics.LevelStarted(2));
    EXPECT_NO_THROW(analytics.LevelStarted(3));
    // A line counts as written only once it has reached the file; text accepted into a stream's
    // buffer is not enough.
    EXPECT_EQ(analytics.LinesWritten(), 0u);
    EXPECT_EQ(analytics.LinesDropped(), 2u);
    EXPECT_EQ(_reports.size(), 1u);
}

TEST_F(FileAnalyticsServiceTest, ALimitOfZeroIsRefused) {
    // The reporter is left out here, so it is an optional argument.
    EXPECT_THROW(FileAnalyticsService(_folder.Path(), 0), std::invalid_argument);
}

TEST(ApplicationFocusTest, ChangedFiresOnlyWhenTheStateChanges) {
    // The starting state is false, so the first Set(false) changes nothing. Of the four calls only
    // the second and the fourth differ from the state before them, which gives true, then false.
    ApplicationFocus focus(false);
    std::vector<bool> seen;
    focus.Changed.Add([&](bool f) { seen.push_back(f); });
    focus.Set(false);
    focus.Set(true);
    focus.Set(true);
    focus.Set(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(focus.HasFocus());
}

}  // namespace
