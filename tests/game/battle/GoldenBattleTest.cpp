// Golden event logs: a few seeded battles played through the simulator, each compared line by line with the
// log committed in golden/<case>.txt (every bus event, spawn and death with the frame it came in, after a
// summary line). The same seed must keep giving the same battle, so a change that only makes the battle
// faster (the frame loop, the unit step, the spatial index, rendering or sound switched off) must leave
// every file as it is; a difference is a fault of that change, and the test prints the first line that
// differs.
//
// Regenerate the files only when the battle's rules or the shipped balance change on purpose, and read the
// difference before committing it:
//   RUNECLASH_UPDATE_GOLDEN=1 build/debug/tests/test_game_battle --gtest_filter='Cases/GoldenBattleTest.*'

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "game/Core/GameApp.h"
#include "game/Players/BattleSimulator.h"
#include "game/Players/PlayersContainer.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Interfaces/IHealth.h"

namespace {

struct GoldenCase {
    const char* name;  // also the file's name
    int level;         // as the player counts it, from 1
    std::vector<int> dice;  // placed straight on the board; the others come from the offers
    int diceLevel;  // 0: as a new profile has them
    std::uint64_t seed;
    bool declineRevive = false;  // an advertisement is available and the offered revive is declined
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

std::filesystem::path GoldenFile(const GoldenCase& c) {
    return std::filesystem::path(RUNECLASH_SOURCE_DIR) / "tests/game/battle/golden" /
           (std::string(c.name) + ".txt");
}

std::string Join(const std::vector<int>& numbers) {
    std::string text;
    for (const int n : numbers) {
        text += (text.empty() ? "" : ",") + std::to_string(n);
    }
    return text.empty() ? "from the offers" : text;
}

// What the battle gave, one line each: what was played, the outcome, then the event log.
std::vector<std::string> Play(const GoldenCase& c) {
    BattleSimulator::Options options;
    options.level = c.level - 1;
    options.dice = c.dice;
    options.diceLevel = c.diceLevel;
    options.seed = c.seed;
    options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";
    options.recordEvents = true;
    options.reviveAdAvailable = c.declineRevive;
    options.takeRevive = !c.declineRevive;
    BattleSimulator simulator(options);
    const BattleSimulator::Result result = simulator.Run();
    // The towers' health at the end tells a changed hit from the rest even when no death moves.
    const auto& players = simulator.App().GameSceneContainer()->Resolve<PlayersContainer>();
    const auto health = [](const MainTower* tower) {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.3f",
                      static_cast<double>(tower->Health()->CurrentHealth()));
        return std::string(text.data());
    };

    std::vector<std::string> lines;
    lines.push_back("# level " + std::to_string(c.level) + ", dice " + Join(c.dice) + " at level " +
                    (c.diceLevel > 0 ? std::to_string(c.diceLevel) : std::string("as saved")) + ", seed " +
                    std::to_string(c.seed) + (c.declineRevive ? ", revive declined" : ""));
    lines.push_back("result " + result.result + ", waves " + std::to_string(result.wavesReached) + " of " +
                    std::to_string(result.wavesCount) + ", frames " + std::to_string(result.frames) +
                    ", revive " + (result.reviveTaken ? "taken" : "not taken") + ", blue " +
                    std::to_string(result.blue.spawned) + " spawned " + std::to_string(result.blue.killed) +
                    " killed, red " + std::to_string(result.red.spawned) + " spawned " +
                    std::to_string(result.red.killed) + " killed");
    lines.push_back("towers: blue " + health(players.PlayerTower()) + ", red " +
                    health(players.EnemyTower()));
    lines.insert(lines.end(), result.events.begin(), result.events.end());
    return lines;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::trunc);
    for (const std::string& line : lines) {
        out << line << '\n';
    }
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Empty when they agree; else the first line that differs, with its number.
std::string FirstDifference(const std::vector<std::string>& expected,
                            const std::vector<std::string>& actual) {
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const bool hasExpected = i < expected.size();
        const bool hasActual = i < actual.size();
        if (hasExpected && hasActual && expected[i] == actual[i]) {
            continue;
        }
        std::ostringstream text;
        text << "first difference at line " << i + 1
             << ":\n  golden: " << (hasExpected ? expected[i] : "(the file ends here)")
             << "\n  played: " << (hasActual ? actual[i] : "(the log ends here)") << "\n(" << expected.size()
             << " golden lines, " << actual.size() << " played)";
        return text.str();
    }
    return {};
}

bool UpdateRequested() {
    const char* update = std::getenv("RUNECLASH_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

class GoldenBattleTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenBattleTest, PlaysAsTheCommittedLog) {
    const GoldenCase& c = GetParam();
    const std::filesystem::path file = GoldenFile(c);
    const std::vector<std::string> played = Play(c);
    if (UpdateRequested()) {
        WriteLines(file, played);
        GTEST_SKIP() << "rewrote " << file;
    }
    ASSERT_TRUE(std::filesystem::exists(file))
        << file << " is missing; RUNECLASH_UPDATE_GOLDEN=1 writes it (see the top of this file)";
    const std::string difference = FirstDifference(ReadLines(file), played);
    EXPECT_TRUE(difference.empty()) << c.name << " no longer plays as " << file << "\n" << difference;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoldenBattleTest,
    testing::Values(GoldenCase{"Level1NewPlayer", 1, {}, 0, 1},
                    GoldenCase{"Level18TwoDiceAtLevel5", 18, {1, 2}, 5, 7},
                    GoldenCase{"Level10AllDiceAtLevel12", 10, {1, 2, 3, 4, 5}, 12, 1},
                    GoldenCase{"Level36AllDiceAtLevel12", 36, {1, 2, 3, 4, 5}, 12, 2},
                    GoldenCase{"Level36NewPlayerDeclinesARevive", 36, {}, 0, 3, true}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

}  // namespace
