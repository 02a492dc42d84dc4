/*
 * Runs the game into its first battle over a temporary data folder and reads analytics.jsonl back
 * as plain text. Lines are matched by substring, not parsed, so a change in the order or spacing
 * of the JSON fields breaks these tests even if the data stays the same. Boot must come before
 * PlayIntoTheBattle, and the file is read only after both.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Configs/BalanceLoader.h"
#include "game/Core/GameRunner.h"
#include "support/TempFolder.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A missing file gives an empty list, not an error, so callers must check that something was read.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The game over a fresh data folder, its first battle's offers brought by the cards.
class GameRunnerAnalyticsTest : public ::testing::Test {
protected:
    void Boot(bool writeAnalytics) {
        GameRunner::Options options;
        options.balance =
            Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
        options.dataDir = _data.Path();
        options.dice = std::nullopt;
        options.writeAnalytics = writeAnalytics;
        _runner.Boot(options);
    }

    // A failed ASSERT leaves only this helper; the calling test is marked as failed but carries
    // on.
    void PlayIntoTheBattle() {
        // Waits at most 300 frames, 5 s of game time, for the battle, then plays 2 s more so the
        // first offer and pick can be reported.
        for (int frame = 0; frame < 300 && !_runner.BattleRunning(); ++frame) {
            _runner.World().Step(kDt);
        }
        ASSERT_TRUE(_runner.BattleRunning());
        for (int frame = 0; frame < 120; ++frame) {
            _runner.World().Step(kDt);
        }
    }

    std::filesystem::path File() const { return _data.Path() / "analytics.jsonl"; }

    // Declared before the runner so that it is destroyed after it: the folder outlives the game
    // that writes there.
    TempFolder _data;
    GameRunner _runner;
};

TEST_F(GameRunnerAnalyticsTest, TheGameWritesTheOfferedCardsToTheDataFolder) {
    Boot(true);
    PlayIntoTheBattle();
    const auto lines = Lines(File());
    ASSERT_FALSE(lines.empty());
    bool suggested = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Numbering starts at 1 and has no gaps. The closing comma keeps 1 from matching 10.
        const std::string seq = "{\"seq\":" + std::to_string(i + 1) + ",";
        EXPECT_EQ(lines[i].rfind(seq, 0), 0u) << lines[i];
        EXPECT_EQ(lines[i].find(_data.Path().string()), std::string::npos) << "no path in " << lines[i];
        suggested =
            suggested || (lines[i].find(R"("event":"design","name":"DiceBattle","dimensions":["Name_)") !=
                              std::string::npos &&
                          lines[i].find(R"("Suggested","Epoch_Num_0"])") != std::string::npos);
    }
    EXPECT_TRUE(suggested) << "the first offer's new-die cards are reported";
}

// The card taken through the card screen is told as triggered, after the offer that suggested it.
TEST_F(GameRunnerAnalyticsTest, TheCardTakenOnTheScreenIsToldAsTriggered) {
    Boot(true);
    PlayIntoTheBattle();
    const auto lines = Lines(File());
    const std::string head = R"("event":"design","name":"DiceBattle","dimensions":[")";
    std::vector<std::string> suggested;
    std::string triggered;
    for (const std::string& line : lines) {
        const auto at = line.find(head);
        if (at == std::string::npos) {
            continue;
        }
        const auto from = at + head.size();
        // The head ends with the opening quote, so the text up to the next quote is the first
        // dimension: ["Name_X","Suggested" gives Name_X.
        const std::string colour = line.substr(from, line.find('"', from) - from);
        // Only the first triggered card counts, and collecting stops there, so suggested holds
        // just the names reported before the pick.
        if (line.find(R"("Triggered")") != std::string::npos && triggered.empty()) {
            triggered = colour;
        } else if (triggered.empty()) {
            suggested.push_back(colour);
        }
    }
    ASSERT_FALSE(triggered.empty()) << "the first pick is told";
    EXPECT_NE(std::find(suggested.begin(), suggested.end(), triggered), suggested.end())
        << triggered << " was offered before it was picked";
}

TEST_F(GameRunnerAnalyticsTest, WithoutTheSwitchNothingIsWritten) {
    Boot(false);
    PlayIntoTheBattle();
    // The run is the same as above except for the option, so the file's absence is down to the
    // switch.
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
