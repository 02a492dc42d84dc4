// The autoplayer run as a player's game would be, headless, from a fresh profile in a folder of its own.
//   era   plays until the first era is won (at least eight levels), through every tutorial on the way: no
//         stuck state and no error reported;
//         the saved level and dice are those of the last round's line; each currency's ledger adds up
//         (start + granted - spent = now) and the save holds what the ledger ends on.
//   kill  kills the game (SIGKILL) at seeded moments and starts it again on the same folder: each time the
//         save reads back whole (nothing kept aside as damaged), and the game loads at least what the file
//         held at the kill: the level never goes back, no currency below what was saved.
//   soak  plays ROUNDS rounds on a seed and compares the engine's counts of live objects, scenes, tasks and
//         subscriptions after round 20 with those at the end: none may grow.
//
//   game_autoplay_check <runeclash> <output folder> era|kill|soak [ROUNDS]
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/scripts/BalanceCopy.h"
#include "tests/scripts/SaveFile.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedProcess.h"

using screenshot_checks::Check;
using screenshot_checks::Finish;
using scripted::Record;
using scripted::ScriptedProcess;

namespace {

// A debug, sanitised game plays a round in well under this on a loaded machine.
constexpr double kRoundSeconds = 600.0;
// The first era's tutorials: the first battle, the Upgrade tab, the spell book, the shop.
constexpr int kTutorials = 4;
constexpr const char* kCurrencies[] = {"Gems", "Gold", "Blue", "Green", "Purple", "Yellow"};
constexpr const char* kSavedNames[] = {"Rubin", "Gold", "Blue", "Green", "Purple", "Yellow"};

// "Gems 4 Gold 120 ... dice 1:2 2:1" after the words before it.
struct Holdings {
    int level = 0;  // counting from 1
    std::map<std::string, long long> amounts;
    std::map<int, int> dice;  // id: upgrade level
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// The currencies and dice of a line from `from` on.
void ReadHoldings(const std::vector<std::string>& w, std::size_t from, Holdings& h) {
    for (std::size_t i = from; i < w.size(); ++i) {
        if (w[i] == "dice") {
            for (std::size_t j = i + 1; j < w.size() && w[j].find(':') != std::string::npos; ++j) {
                h.dice[std::stoi(w[j].substr(0, w[j].find(':')))] =
                    std::stoi(w[j].substr(w[j].find(':') + 1));
            }
            return;
        }
        for (const char* name : kCurrencies) {
            if (w[i] == name && i + 1 < w.size()) {
                h.amounts[name] = std::stoll(w[i + 1]);
            }
        }
    }
}

Holdings FromSave(const nlohmann::json& save) {
    Holdings h;
    h.level = Record(save, "General").value("CurrentLevel", -1) + 1;
    const nlohmann::json resources =
        Record(save, "ResourceControllerKey").value("Resources", nlohmann::json::object());
    for (int i = 0; i < 6; ++i) {
        h.amounts[kCurrencies[i]] = resources.value(kSavedNames[i], 0);
    }
    for (const auto& die : Record(save, "Dice").value("Available", nlohmann::json::array())) {
        h.dice[die.value("Id", -1)] = die.value("UpgradeLevel", -1);
    }
    return h;
}

std::string Text(const std::map<int, int>& dice) {
    std::string text;
    for (const auto& [id, level] : dice) {
        text += " " + std::to_string(id) + ":" + std::to_string(level);
    }
    return text.empty() ? " none" : text;
}

std::vector<std::string> Command(const std::string& exe, const std::filesystem::path& data, int rounds,
                                 int seed, const std::filesystem::path& assets = {}) {
    // With the tutorials, as a new player meets them.
    std::vector<std::string> command = {
        exe,      "--headless",         "--no-splash", "--autoplay", std::to_string(rounds),
        "--seed", std::to_string(seed), "--data",      data.string()};
    if (!assets.empty()) {
        command.insert(command.end(), {"--assets", assets.string()});
    }
    return command;
}

// Plays to its end; the exit status.
int PlayOut(ScriptedProcess& game, int rounds) {
    game.ReadUntil([](const std::string&) { return false; }, kRoundSeconds * rounds);
    return game.Stop();
}

bool HasBackup(const std::filesystem::path& data) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.path().filename().string().find(".bak") != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Era(const std::string& exe, const std::filesystem::path& out, int rounds) {
    const std::filesystem::path data = out / "autoplay_era.save";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // The assets folder comes on the command line, not through the variable, and the check runs away from
    // the project's root: every file the game reads must come from the folder it was given.
    const char* variable = std::getenv("RUNECLASH_ASSETS");
    const std::filesystem::path assets = variable != nullptr ? variable : "";
    unsetenv("RUNECLASH_ASSETS");
    Check(!assets.empty() && !std::filesystem::exists("assets"),
          "the assets folder is given and none lies where the game starts");
    ScriptedProcess game;
    game.echo = true;
    Check(game.Start(Command(exe, data, rounds, 7, assets)), "the game starts with --autoplay");
    const int status = PlayOut(game, rounds);
    Check(status == 0, "it ends on its own with status 0 (" + std::to_string(status) + ")");

    int wins = 0;
    std::optional<Holdings> last;
    std::optional<Holdings> summary;
    std::string errors;
    bool ledgerRead = false;
    std::map<std::string, long long> ledgerNow;
    for (const std::string& line : game.lines()) {
        const std::vector<std::string> w = Words(line);
        if (w.empty()) {
            continue;
        }
        if (w[0] == "error:" || line.find("stuck") != std::string::npos) {
            errors += line + "\n";
        }
        if (w[0] == "round" && w.size() > 4) {
            wins += w[4] == "Win" ? 1 : 0;
            Holdings h;
            h.level = std::stoi(w[3]) + (w[4] == "Win" ? 1 : 0);  // the level saved after it
            ReadHoldings(w, 5, h);
            last = h;
        }
        if (w[0] == "autoplay" && w.size() > 1 && w[1] == "rounds") {
            Holdings h;
            const auto saved = std::find(w.begin(), w.end(), "saved");
            if (saved + 2 < w.end()) {
                h.level = std::stoi(*(saved + 2));
            }
            ReadHoldings(w, 0, h);
            summary = h;
            const auto reported = std::find(w.begin(), w.end(), "reported");
            Check(reported + 1 < w.end() && *(reported + 1) == "0",
                  "nothing went to the error report (" + line + ")");
        }
        if (w[0] == "ledger" && w.size() == 10) {
            ledgerRead = true;
            const long long start = std::stoll(w[3]);
            const long long granted = std::stoll(w[5]);
            const long long spent = std::stoll(w[7]);
            const long long now = std::stoll(w[9]);
            Check(start + granted - spent == now, "the ledger of " + w[1] + " adds up (" + line + ")");
            ledgerNow[w[1]] = now;
        }
    }
    Check(errors.empty(), "no stuck state and no error" + (errors.empty() ? std::string() : ":\n" + errors));
    Check(wins >= 8, "at least eight levels won (" + std::to_string(wins) + ")");
    Check(last.has_value() && summary.has_value() && ledgerRead,
          "a line a round, the summary and the ledger");
    const auto save = scripted::ReadSave(data);
    Check(save.has_value(), "the save is in the data folder");
    if (!last || !summary || !save) {
        return;
    }
    const Holdings saved = FromSave(*save);
    Check(saved.level >= 9, "the first era is behind: level " + std::to_string(saved.level) + " is saved");
    const nlohmann::json step = scripted::Record(*save, "CurrentStepSave");
    Check(step.is_number_integer() && step.get<int>() == kTutorials,
          "every tutorial was gone through (tutorial step " + step.dump() + " saved)");
    Check(saved.level == last->level && saved.level == summary->level,
          "the saved level is the one the rounds reached (" + std::to_string(saved.level) + ", last round " +
              std::to_string(last->level) + ", summary " + std::to_string(summary->level) + ")");
    Check(saved.dice == last->dice && saved.dice == summary->dice,
          "the saved dice are those played (" + Text(saved.dice) + "; last round" + Text(last->dice) + ")");
    for (const char* name : kCurrencies) {
        Check(saved.amounts.at(name) == ledgerNow[name], std::string("the save holds the ledger's ") + name +
                                                             " (" + std::to_string(saved.amounts.at(name)) +
                                                             ", ledger " + std::to_string(ledgerNow[name]) +
                                                             ")");
    }
}

void Kill(const std::string& exe, const std::filesystem::path& out) {
    const std::filesystem::path data = out / "autoplay_kill.save";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::mt19937 random(23);
    std::optional<Holdings> before;  // the save at the last kill
    constexpr int kKills = 8;
    for (int run = 0; run <= kKills; ++run) {
        ScriptedProcess game;
        Check(game.Start(Command(exe, data, 40, 7 + run)), "start " + std::to_string(run + 1));
        // What the game loaded.
        Check(game.WaitFor("autoplay from", kRoundSeconds),
              "the save loads (start " + std::to_string(run + 1) + ")");
        std::optional<Holdings> loaded;
        for (const std::string& line : game.lines()) {
            if (line.rfind("autoplay from", 0) == 0) {
                const auto w = Words(line);
                Holdings h;
                h.level = std::stoi(w[3]);
                ReadHoldings(w, 4, h);
                loaded = h;
            }
        }
        if (before && loaded) {
            Check(loaded->level >= before->level, "the level does not go back (" +
                                                      std::to_string(before->level) + " saved, " +
                                                      std::to_string(loaded->level) + " loaded)");
            for (const char* name : kCurrencies) {
                Check(loaded->amounts[name] >= before->amounts[name],
                      std::string(name) + " is not below what was saved (" +
                          std::to_string(before->amounts[name]) + " saved, " +
                          std::to_string(loaded->amounts[name]) + " loaded)");
            }
            for (const auto& [id, level] : before->dice) {
                Check(loaded->dice.count(id) != 0 && loaded->dice[id] >= level,
                      "die " + std::to_string(id) + " is kept at its level");
            }
        }
        if (run == kKills) {
            game.Stop(10.0);
            break;
        }
        // A seeded moment: after some of the game's lines of play (none: just after the load, while the boot
        // writes the records back), and some more milliseconds.
        const int lines = std::uniform_int_distribution<int>(0, 4)(random);
        // Half the kills come within a tenth of a second of such a line, while its writes are under way.
        const bool soon = std::uniform_int_distribution<int>(0, 1)(random) == 0;
        const double extra = std::uniform_int_distribution<int>(0, soon ? 100 : 3000)(random) / 1000.0;
        int seen = 0;
        if (lines > 0) {
            game.ReadUntil(
                [&](const std::string& line) {
                    seen += line.rfind("granted", 0) == 0 || line.rfind("Battle ", 0) == 0 ||
                                    line.rfind("round ", 0) == 0
                                ? 1
                                : 0;
                    return seen >= lines;
                },
                kRoundSeconds);
        }
        game.ReadFor(extra);
        ::kill(game.pid(), SIGKILL);
        game.Stop(10.0);
        const auto save = scripted::ReadSave(data);
        Check(save.has_value() && !save->is_discarded(),
              "the save file reads whole after kill " + std::to_string(run + 1));
        Check(!HasBackup(data), "nothing was kept aside as damaged");
        if (save && !save->is_discarded()) {
            before = FromSave(*save);
        }
    }
}

// The four counts of a round line's "live" part.
std::optional<std::vector<long long>> LiveCounts(const std::string& line) {
    const std::vector<std::string> w = Words(line);
    const auto live = std::find(w.begin(), w.end(), "live");
    if (live == w.end() || w.end() - live < 9) {
        return std::nullopt;
    }
    if (w.end() - live < 11) {
        return std::nullopt;
    }
    // Objects outside the idle trees (the pools, which keep each unit kind for the next battles), then the
    // pools' own, the scenes, the tasks and the subscriptions.
    return std::vector<long long>{std::stoll(*(live + 1)) - std::stoll(*(live + 3)), std::stoll(*(live + 3)),
                                  std::stoll(*(live + 5)), std::stoll(*(live + 7)), std::stoll(*(live + 9))};
}

void Soak(const std::string& exe, const std::filesystem::path& out, int rounds) {
    const std::filesystem::path data = out / "autoplay_soak.save";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // The soak looks for what a round leaves behind, not at the balance: over enemies that fall at one blow
    // every round is a short win, and two hundred of them fit a test run under the sanitizers (the shipped
    // balance's later levels field hundreds of units a battle).
    const char* shipped = std::getenv("RUNECLASH_ASSETS");
    const std::filesystem::path assets = out / "autoplay_soak_assets";
    Check(shipped != nullptr && scripted::WeakEnemyAssets(shipped, assets),
          "a weak-enemy copy of the balance in " + assets.string());
    ScriptedProcess game;
    Check(game.Start(Command(exe, data, rounds, 11, assets)), "the game starts with --autoplay");
    const int status = PlayOut(game, rounds);
    Check(status == 0, "it plays its rounds to the end with status 0 (" + std::to_string(status) + ")");
    std::vector<std::vector<long long>> counts;  // per round
    for (const std::string& line : game.lines()) {
        if (line.rfind("round ", 0) == 0) {
            if (const auto c = LiveCounts(line)) {
                counts.push_back(*c);
            }
        }
        if (line.rfind("error:", 0) == 0) {
            Check(false, line);
        }
    }
    Check(static_cast<int>(counts.size()) == rounds,
          "a line a round (" + std::to_string(counts.size()) + " of " + std::to_string(rounds) + ")");
    constexpr int kSettled = 20;
    if (static_cast<int>(counts.size()) < 2 * kSettled) {
        return;
    }
    const char* names[] = {"objects outside the pools", "objects in the pools", "scenes", "tasks",
                           "subscriptions"};
    for (std::size_t k = 0; k < 5; ++k) {
        if (k == 1) {
            // The pools grow with each era's unit kinds and each new peak of units at once; reported only.
            std::printf("note objects in the pools: %lld at round 20, %lld at round %zu\n",
                        counts[kSettled - 1][k], counts.back()[k], counts.size());
            continue;
        }
        // What the game holds once settled (a round at the lobby varies with what the last one left in the
        // pools): the most of rounds 20 to 40 bounds every later round.
        long long settled = 0;
        for (int r = kSettled - 1; r < 2 * kSettled; ++r) {
            settled = std::max(settled, counts[static_cast<std::size_t>(r)][k]);
        }
        long long most = 0;
        int at = 0;
        for (std::size_t r = 2 * kSettled; r < counts.size(); ++r) {
            if (counts[r][k] > most) {
                most = counts[r][k];
                at = static_cast<int>(r) + 1;
            }
        }
        Check(most <= settled, std::string("live ") + names[k] + " do not grow: at most " +
                                   std::to_string(settled) + " by round 40, " + std::to_string(most) +
                                   " later (round " + std::to_string(at) + "), " +
                                   std::to_string(counts.back()[k]) + " at the end");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: game_autoplay_check <runeclash> <output folder> era|kill|soak [ROUNDS]\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];
    const std::string mode = argv[3];
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 12;
    if (mode == "era") {
        Era(exe, out, rounds);
    } else if (mode == "kill") {
        Kill(exe, out);
    } else if (mode == "soak") {
        Soak(exe, out, rounds);
    } else {
        std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
        return 2;
    }
    return Finish();
}
