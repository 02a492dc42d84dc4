// What the player hears and which camera shows through a round, played in a window (under a virtual display,
// xvfb-run) by clicks at the places the game lists. The game prints what it asked of its sound manager and
// its cameras' priorities (--print-events), so the check reads the same with a dummy sound device:
//   1. The round starts under the battle camera (priority 1; the lobby camera 0).
//   2. A click on an opening card sounds CardClick once, stops the ambient sound and starts the battle
//      music at 0.2.
//   3. Later picks of the round leave the music as it is; the battle camera stays at 1.
//   4. The round's end stops the music and brings the ambient sound back at 1.
//
// The clips are named as the balance's sound configuration names them.
//
//   game_sounds_check <runeclash> <assets folder> <output folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedPlay.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using scripted::Click;
using scripted::Listed;
using scripted::ScriptedProcess;

namespace {

constexpr double kBootSeconds = 120.0;
// Bounds on waits for a printed line that follows a command or a click: only a hung game reaches them.
constexpr double kAnswerSeconds = 120.0;
constexpr double kRoundSeconds = 300.0;

bool IsShownCard(const Listed& e) {
    return e.screen == "Cards" && e.name.size() > 4 && e.name.rfind("Card", 0) == 0 && e.interactable;
}

bool StartsWith(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0;
}

// The last line before `to` that starts with the prefix; empty when there is none.
std::string LastLine(const ScriptedProcess& game, const std::string& prefix, std::size_t to) {
    std::string found;
    for (std::size_t i = 0; i < to && i < game.lines().size(); ++i) {
        if (StartsWith(game.lines()[i], prefix)) {
            found = game.lines()[i];
        }
    }
    return found;
}

int CountFrom(const ScriptedProcess& game, const std::string& prefix, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from; i < to && i < game.lines().size(); ++i) {
        n += StartsWith(game.lines()[i], prefix) ? 1 : 0;
    }
    return n;
}

// The clip name a field of the sound configuration gives; empty when it cannot be read.
std::string ClipOf(const nlohmann::json& sounds, const char* field) {
    return sounds.contains(field) && sounds[field].is_string() ? sounds[field].get<std::string>() : "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: game_sounds_check <runeclash> <assets folder> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path configFile = std::filesystem::path(argv[2]) / "balance" / "sounds.json";
    const std::filesystem::path data = std::filesystem::path(argv[3]) / "game_sounds_check.save";
    std::filesystem::remove_all(data);
    std::ifstream configStream(configFile);
    const nlohmann::json config = nlohmann::json::parse(configStream, nullptr, false);
    const std::string cardClick = ClipOf(config, "CardClick");
    const std::string ambient = ClipOf(config, "Ambient");
    const std::string battleMusic = ClipOf(config, "BattleMusic");
    Check(!cardClick.empty() && !ambient.empty() && !battleMusic.empty(),
          "the clip names are read from " + configFile.string());

    ScriptedProcess game;
    game.echo = true;
    Check(game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(), "--level",
                      "1", "--no-splash"}),
          "the game starts");
    Check(game.WaitFor("event RoundStarted", kBootSeconds), "the first round starts");
    const std::size_t started = game.lines().size();

    // 1-2. The opening offer, picked by a click.
    const std::optional<Listed> card = game.WaitForListed(IsShownCard, kAnswerSeconds);
    Check(card.has_value(), "an opening card is listed");
    if (!card) {
        game.Stop();
        return Finish();
    }
    // The cameras are printed once the printer has found them in the scene, which may be after the listing.
    if (LastLine(game, "camera BattleCam", game.lines().size()).empty()) {
        game.WaitFor("camera BattleCam", kAnswerSeconds);
        game.ReadFor(0.5);
    }
    const std::string battle = LastLine(game, "camera BattleCam", game.lines().size());
    Check(battle == "camera BattleCam 1", "the battle camera has priority 1 in the round (" + battle + ")");
    const std::string lobby = LastLine(game, "camera LobbyCam", game.lines().size());
    Check(lobby == "camera LobbyCam 0", "and the lobby camera 0 (" + lobby + ")");

    const std::size_t clicked = game.lines().size();
    Click(game, *card);
    Check(game.WaitFor("event RoundUpgradeReceived", kAnswerSeconds),
          "the click on " + card->name + " picks it");
    game.WaitFrames(60);
    const std::size_t picked = game.lines().size();
    const int clicks = CountFrom(game, "sound " + cardClick, clicked, picked);
    Check(clicks == 1, "the click sounds " + cardClick + " once (" + std::to_string(clicks) + " times)");
    Check(CountFrom(game, "ambient stop", clicked, picked) == 1, "the ambient sound stops at the pick");
    Check(CountFrom(game, "music " + battleMusic + " 0.2", clicked, picked) == 1,
          "and the battle music (" + battleMusic + ") starts at 0.2");

    // 3. The rest of the round, each later offer answered with its first card.
    bool roundEnded = false;
    std::size_t endedAt = 0;
    while (!roundEnded) {
        const bool heard = game.ReadUntil(
            [](const std::string& line) {
                return StartsWith(line, "offer ") || StartsWith(line, "event RoundEnded");
            },
            kRoundSeconds);
        if (!heard) {
            break;
        }
        roundEnded = StartsWith(game.lines().back(), "event RoundEnded");
        if (roundEnded) {
            endedAt = game.lines().size();
        } else if (const std::optional<Listed> next = game.WaitForListed(IsShownCard, kAnswerSeconds)) {
            Click(game, *next);
            game.WaitFor("event RoundUpgradeReceived", kAnswerSeconds);
        }
    }
    Check(roundEnded, "the round ends");
    if (roundEnded) {
        Check(CountFrom(game, "music ", picked, endedAt) == 0, "later picks leave the music as it is");
        Check(CountFrom(game, "camera BattleCam 0", started, endedAt) == 0 &&
                  LastLine(game, "camera BattleCam", endedAt) == "camera BattleCam 1",
              "the battle camera keeps priority 1 through the battle");
        // 4. The round's end.
        game.WaitFrames(120);
        const std::size_t after = game.lines().size();
        Check(CountFrom(game, "music stop", endedAt, after) >= 1, "the round's end stops the music");
        Check(CountFrom(game, "ambient " + ambient + " 1", endedAt, after) == 1,
              "and brings the ambient sound (" + ambient + ") back at 1");
    }
    Check(game.Stop() == 0, "the game quits cleanly");
    return Finish();
}
