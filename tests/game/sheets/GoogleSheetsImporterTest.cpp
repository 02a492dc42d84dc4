/*
 * Runs GoogleSheetsImporter against a loopback HTTP server, so that the requests it sends, the
 * errors it reports and the balance it changes can be checked together. The fixture calls Init
 * with the server's address before each test and Reset after it. Import starts a download and
 * steps frames until the task ends, and a test then looks at the recorded targets, the error text
 * and a Snapshot of the balance. The settings belong to the importer class and not to an object,
 * so a test that needs other settings must call Init again before it calls Import.
 */
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/UnobservedErrors.h"
#include "game/SheetParser/GoogleSheetsImporter.h"
#include "game/SheetParser/SheetImportError.h"
#include "game/SheetParser/SheetParseError.h"
#include "support/LoopbackHttpServer.h"
#include "support/WorldFixture.h"
#include "tests/game/sheets/SheetBalanceFixture.h"

namespace sheets_test {
namespace {

using GoogleSpreadsheets::ESheet;
using GoogleSpreadsheets::GoogleSheetsImporter;
using GoogleSpreadsheets::SheetImportError;
using GoogleSpreadsheets::SheetParseError;
using GoogleSpreadsheets::SheetsServiceSettings;
using testing_support::LoopbackHttpServer;
using Answer = LoopbackHttpServer::Answer;

// The importer takes an id of exactly 44 characters. The malformed cases below are cut from this
// value and from kKey, so both must stay well formed.
const std::string kId(44, 'i');
const std::string kKey = "Key-" + std::string(31, 'k') + "_end";  // 39 characters

// GoogleTest builds a new fixture for each test, so each one gets its own server and a freshly
// loaded balance and may write to them freely.
class GoogleSheetsImporterTest : public testing_support::WorldFixture {
protected:
    GoogleSheetsImporterTest()
        : balance(Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets")),
          parser(balance, std::make_shared<GoogleSpreadsheets::SkillBuyCostParser>(balance)) {}

    // A test may call Init again with changed settings, and the later call is the one that counts.
    void SetUp() override { GoogleSheetsImporter::Init(Settings()); }
    void TearDown() override {
        // Reset clears the static settings, so that no test runs with the address of a server that
        // is already gone.
        GoogleSheetsImporter::Reset();
        WorldFixture::TearDown();
    }

    SheetsServiceSettings Settings() const {
        SheetsServiceSettings settings;
        // The address ends in a slash here, while the environment test gives it without one. Both
        // must lead to the same request target.
        settings.url = server.BaseUrl() + "/";
        settings.spreadsheetId = kId;
        settings.apiKey = kKey;
        return settings;
    }

    // Steps frames until the import ends (the network is real: bounded by the wall clock).
    engine::async::Task<> Import(ESheet sheets, std::function<void()> callback = {}) {
        // The task is only started here. It makes progress while Step runs frames, so blocking on
        // it without stepping would leave it waiting.
        engine::async::Task<> task =
            GoogleSheetsImporter::DownloadAndParseSheet(&parser, sheets, std::move(callback));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Without the 20 second bound a task that never completes would hang the whole test run.
        // With it, the expectation below fails and the caller still gets the task.
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            Step();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task;
    }

    // The range must already be percent-encoded: "Units%21A1%3AZ" stands for "Units!A1:Z".
    std::string Target(const char* range) const { return "/" + kId + "/" + range; }

    std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        for (const auto& request : server.Requests()) {
            targets.push_back(request.target);
        }
        return targets;
    }

    // Result rethrows the error stored in a faulted task, and its text is what comes back. A task
    // that did not fault fails the expectation and gives an empty string.
    std::string FailureText(const engine::async::Task<>& task) {
        EXPECT_TRUE(task.IsFaulted());
        try {
            task.Result();
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    LoopbackHttpServer server;
    // Must stay declared before parser: members are initialised in the order of their declaration,
    // and parser is built from this pointer.
    std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance;
    GoogleSpreadsheets::RuneclashParser parser;
};

TEST_F(GoogleSheetsImporterTest, MaskTwelveFetchesUnitsThenDicesOnlyWithTheKeyInAHeader) {
    server.SetAnswer(Answer::Of(200, R"({"rows": []})"));
    int called = 0;
    auto task = Import(ESheet::Units | ESheet::Dices, [&] { ++called; });
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Targets(), (std::vector<std::string>{Target("Units%21A1%3AZ"), Target("Dices%21A1%3AZ")}));
    // The callback runs once for the whole import, not once for each of the two sheets.
    EXPECT_EQ(called, 1);
    for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.Header(GoogleSheetsImporter::kKeyHeader), kKey);
        // The key must not be part of the address, where logs and proxies could record it.
        EXPECT_EQ(request.target.find(kKey), std::string::npos);
    }
}

TEST_F(GoogleSheetsImporterTest, EveryTableSheetIsAskedForByItsEncodedRangeInOrder) {
    server.SetAnswer(Answer::Of(200, R"({"rows": []})"));
    // 127 is 1+2+4+8+16+32+64, the seven sheet flags together. The targets must come in the fixed
    // order listed below, with a space sent as %20 and an underscore left as it is.
    auto task = Import(static_cast<ESheet>(127));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Targets(), (std::vector<std::string>{
                             Target("Towers%20HP%21A1%3AZ"), Target("Battle%20XP%21A1%3AZ"),
                             Target("Levels%21A1%3AZ"), Target("Units%21A1%3AZ"), Target("Dices%21A1%3AZ"),
                             Target("Currency%21A1%3AZ"), Target("Skill_Buy_Cost%21A1%3AZ")}));
}

TEST_F(GoogleSheetsImporterTest, AnsweredRowsOfTextsAndNumbersReachTheBalance) {
    // A reference into the balance, so the expectations below see what the import writes.
    auto& unit = balance->DiceIds.at(0).DiceConfigs.at(0)->DiceUnitsConfig->Units.at(0);
    // The answer mixes quoted texts with bare JSON numbers, and both must reach the parser as
    // cells. Row 2 gives "2,5" for the speed, 10 for the distance and 3.5 for the reward, which is
    // rounded to 4. "fast" and the empty text are words the parser passes over.
    server.SetAnswer(Answer::Of(200, R"({"rows": [["Unit"], [")" + unit.NameForGoogleSheets +
                                         R"("], ["", "2,5", 0, "fast", "", 10, 3.5]]})"));
    auto task = Import(ESheet::Units);
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << FailureText(task);
    EXPECT_FLOAT_EQ(unit.Data->Stats[0].MoveSpeed, 2.5f);
    EXPECT_FLOAT_EQ(unit.Data->Stats[0].EnemyUnitAttackDistance, 10.0f);
    EXPECT_EQ(unit.Data->Stats[0].Reward, 4);
}

// One way a fetch can go wrong: what the server answers and a piece of text the report must
// contain.
struct FailedFetch {
    const char* name;
    Answer answer;
    const char* reason;  // part of the report
};

class GoogleSheetsImporterFailureTest : public GoogleSheetsImporterTest,
                                        public ::testing::WithParamInterface<FailedFetch> {};

TEST_P(GoogleSheetsImporterFailureTest, IsReportedStopsTheImportAndChangesNothing) {
    const FailedFetch& c = GetParam();
    SheetsServiceSettings settings = Settings();
    // Far below the delay of the Timeout case, so that case ends by the request timeout and not by
    // the import's time limit.
    settings.requestTimeoutMs = 300;
    GoogleSheetsImporter::Init(settings);
    server.SetAnswer(c.answer);
    const std::string before = Snapshot(*balance);
    int called = 0;
    // Towers is asked for first, so it is the sheet that fails and the one the report must name.
    auto task = Import(ESheet::Towers | ESheet::Units, [&] { ++called; });
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), SheetImportError);
    const std::string text = FailureText(task);
    EXPECT_NE(text.find("Towers HP"), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_EQ(text.find(kKey), std::string::npos) << text;
    // A single request shows that Units was not fetched once Towers had failed.
    EXPECT_EQ(Targets().size(), 1u);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Snapshot(*balance), before);

    // What the start-up writes when it reports the failure holds no key either.
    ::testing::internal::CaptureStderr();
    // The captured text is checked separately because this path writes its own report from the
    // exception, and the key must not slip in there either.
    engine::async::ReportUnobservedError(task.Exception());
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("Towers HP"), std::string::npos) << report;
    EXPECT_EQ(report.find(kKey), std::string::npos) << report;
}

// Each reason is only a fragment of the message: "imed out" fits with either case of the first
// letter. Oversize sends 8 * 1024 * 1024 + 1 = 8388609 spaces, one byte over 8 MiB. CutOff
// announces a table that would be valid if it arrived whole, so accepting it would show up as a
// changed balance. Rows and columns count from 0, so the value true in ["a", true] is reported at
// column 1.
INSTANTIATE_TEST_SUITE_P(
    Answers, GoogleSheetsImporterFailureTest,
    ::testing::Values(
        FailedFetch{"Timeout", Answer::Of(200, R"({"rows": []})").WithDelay(3000), "imed out"},
        FailedFetch{"CutOff",
                    Answer::Of(200, R"({"rows": [["a", "b", "c"], ["1", "2", "3"]]})").WithCutAfter(10),
                    "not fetched"},
        FailedFetch{"ServerError", Answer::Of(500, R"({"rows": []})"), "answered 500"},
        FailedFetch{"Redirect", Answer::Of(302, "").WithHeader("Location", "/elsewhere"), "answered 302"},
        FailedFetch{"Oversize", Answer::Of(200, std::string(8u * 1024u * 1024u + 1u, ' ')), "larger than"},
        FailedFetch{"NotJson", Answer::Of(200, "<html>"), "not a JSON object"},
        FailedFetch{"NoRows", Answer::Of(200, R"({"values": []})"), "no \"rows\""},
        FailedFetch{"RowNotAList", Answer::Of(200, R"({"rows": ["a"]})"), "row 0"},
        FailedFetch{"CellNotTextOrNumber", Answer::Of(200, R"({"rows": [["a", true]]})"), "column 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the fetch succeeds and the parser refuses the content, so the error is a SheetParseError.
// Row 1 is valid, yet its 100 and 200 must not be written, because "x" in row 2 refuses the sheet
// as a whole.
TEST_F(GoogleSheetsImporterTest, RefusedSheetEndsTheImportAndChangesNothing) {
    server.SetHandler([](const LoopbackHttpServer::Request&) {
        return Answer::Of(
            200, R"({"rows": [["Level", "Player", "Enemy"], ["1", "100", "200"], ["2", "x", "5"]]})");
    });
    const std::string before = Snapshot(*balance);
    auto task = Import(ESheet::Towers | ESheet::Units);
    EXPECT_THROW(task.Result(), SheetParseError);
    EXPECT_NE(FailureText(task).find("row 2, column 1, cell \"x\""), std::string::npos);
    EXPECT_EQ(Targets().size(), 1u);
    EXPECT_EQ(Snapshot(*balance), before);
}

TEST_F(GoogleSheetsImporterTest, ImportStopsAtItsTimeLimit) {
    SheetsServiceSettings settings = Settings();
    // Half a second for the import as a whole, in contrast to requestTimeoutMs, which bounds a
    // request.
    settings.timeLimitSeconds = 0.5f;
    GoogleSheetsImporter::Init(settings);
    server.SetAnswer(Answer::Of(200, R"({"rows": []})").WithDelay(5000));
    const auto start = std::chrono::steady_clock::now();
    auto task = Import(ESheet::Units);
    EXPECT_THROW(task.Result(), SheetImportError);
    // The bound lies above the 0.5 second limit to leave room for slow machines, and below the
    // server's delay, so an import that waits for the answer fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST_F(GoogleSheetsImporterTest, MissingOrMalformedSettingsAreReportedWithoutTheKey) {
    // Each case breaks one setting and keeps the other two valid. "key alphabet" drops the first
    // character and adds "!", which keeps the length at 39, so only the character itself can be at
    // fault.
    const struct {
        const char* name;
        std::string url, id, key;
        const char* reason;
    } cases[] = {
        {"no address", "", kId, kKey, "RUNECLASH_SHEETS_URL"},
        {"no id", "http://127.0.0.1:1", "", kKey, "RUNECLASH_SHEETS_ID"},
        {"no key", "http://127.0.0.1:1", kId, "", "RUNECLASH_SHEETS_KEY"},
        {"short id", "http://127.0.0.1:1", kId.substr(1), kKey, "RUNECLASH_SHEETS_ID must be 44"},
        {"key alphabet", "http://127.0.0.1:1", kId, kKey.substr(1) + "!", "RUNECLASH_SHEETS_KEY must be 39"},
        {"long key", "http://127.0.0.1:1", kId, kKey + "x", "RUNECLASH_SHEETS_KEY must be 39"},
    };
    for (const auto& c : cases) {
        SheetsServiceSettings settings;
        settings.url = c.url;
        settings.spreadsheetId = c.id;
        settings.apiKey = c.key;
        GoogleSheetsImporter::Init(settings);
        auto task = Import(ESheet::Units);
        const std::string text = FailureText(task);
        EXPECT_NE(text.find(c.reason), std::string::npos) << c.name << ": " << text;
        // An empty key is left out because find returns 0 for an empty text, which would look like
        // a leaked key.
        if (!c.key.empty()) {
            EXPECT_EQ(text.find(c.key), std::string::npos) << c.name;
        }
    }
    // After Reset the import must fault as not initialised instead of going on with the settings
    // of the last case.
    GoogleSheetsImporter::Reset();
    EXPECT_NE(FailureText(Import(ESheet::Units)).find("not initialised"), std::string::npos);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(GoogleSheetsImporterTest, InitReadsTheServiceFromTheEnvironment) {
    server.SetAnswer(Answer::Of(200, R"({"rows": []})"));
    ::setenv(GoogleSheetsImporter::kUrlVariable, server.BaseUrl().c_str(), 1);
    ::setenv(GoogleSheetsImporter::kIdVariable, kId.c_str(), 1);
    ::setenv(GoogleSheetsImporter::kKeyVariable, kKey.c_str(), 1);
    // This goes through the function that AsSheetImport returns, not through Import, so the frames
    // are stepped here. The variables belong to the whole process and are unset before the
    // assertions, so a failed ASSERT cannot leave them behind for later tests.
    auto task = GoogleSpreadsheets::GoogleSheetsImporter::AsSheetImport()(&parser, ESheet::Currency);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
        Step();
    }
    ::unsetenv(GoogleSheetsImporter::kUrlVariable);
    ::unsetenv(GoogleSheetsImporter::kIdVariable);
    ::unsetenv(GoogleSheetsImporter::kKeyVariable);
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << FailureText(task);
    // Must be an ASSERT: the next line reads the first request, which exists only if this holds.
    ASSERT_EQ(Targets(), (std::vector<std::string>{Target("Currency%21A1%3AZ")}));
    EXPECT_EQ(server.Requests()[0].Header(GoogleSheetsImporter::kKeyHeader), kKey);
}

}  // namespace
}  // namespace sheets_test
