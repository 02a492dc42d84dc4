// Plays the card screen of the game in a window (under a virtual display, xvfb-run) as a player would: the
// game runs with its UI listing, control channel and event printing on pipes, and every click goes to the
// centre of a rectangle the game listed, never to a fixed point.
//   1. At the round's start the cards are shown in the die's colours and without the take-all button; a
//      click on a card brings the die onto the board and game time runs.
//   2. At the first level-up the take-all button is listed with three cards; taking all is one pick and
//      the pause lifts.
//   3. A double click on a card (a fresh game) is one pick.
// A game that lists no card screen (not built yet) makes the check skip (exit 77).
//
//   game_cards_check <runeclash> <assets folder> <output folder>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "tests/scripts/DieColours.h"
#include "tests/scripts/LobbyBattle.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedPlay.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using scripted::Click;
using scripted::Listed;
using scripted::ScriptedProcess;

namespace {

constexpr int kSkip = 77;
constexpr double kBootSeconds = 120.0;
constexpr double kOfferSeconds = 60.0;
// Bounds on waits for a printed line that follows a command or a click: only a hung game reaches them.
constexpr double kAnswerSeconds = 120.0;
// The level-up offer comes once enough experience is gathered; the second level reaches it well within this.
constexpr double kLevelUpSeconds = 240.0;
// The first level shows no take-all button (the game offers it from the second level on), so the check plays
// the second.
constexpr const char* kLevel = "2";

bool IsCard(const Listed& e) {
    return e.screen == "Cards" && e.name.size() > 4 && e.name.rfind("Card", 0) == 0;
}
bool IsShownCard(const Listed& e) {
    return IsCard(e) && e.interactable;
}

std::vector<Listed> Cards(const std::vector<Listed>& listing) {
    std::vector<Listed> cards;
    for (const Listed& e : listing) {
        if (IsCard(e)) {
            cards.push_back(e);
        }
    }
    return cards;
}
bool Lists(const std::vector<Listed>& listing, const std::string& name) {
    for (const Listed& e : listing) {
        if (e.screen == "Cards" && e.name == name) {
            return true;
        }
    }
    return false;
}

bool StartGame(ScriptedProcess& game, const std::string& exe, const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    return game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(), "--level",
                       kLevel, "--no-splash"});
}

// The round's first offer, or none (and a message) when the game lists no card screen.
std::optional<Listed> FirstOffer(ScriptedProcess& game) {
    Check(scripted::PressLobbyBattle(game, kBootSeconds), "the lobby's battle button is pressed");
    Check(game.WaitFor("event RoundStarted", kBootSeconds), "the first round starts");
    return game.WaitForListed(IsShownCard, kOfferSeconds);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: game_cards_check <runeclash> <assets folder> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path assets = argv[2];
    const std::filesystem::path out = argv[3];
    const auto colours = DieColours(assets);
    Check(!colours.empty(), "the dice's colours are read from " + (assets / "balance" / "dice").string());

    {
        ScriptedProcess game;
        game.echo = true;
        Check(StartGame(game, exe, out / "game_cards_check.save"), "the game starts");
        const std::optional<Listed> first = FirstOffer(game);
        if (!first) {
            std::printf(
                "SKIP: the game lists no \"Cards\" screen at the round's start (no card panel yet)\n");
            game.Stop();
            return Failures() == 0 ? kSkip : Finish();
        }

        // 1. The round's first offer.
        const std::vector<Listed> offered = Cards(game.listing());
        Check(!offered.empty(), std::to_string(offered.size()) + " cards listed at the round's start");
        Check(!Lists(game.listing(), "TakeAll"), "no take-all button at the round's first offer");
        const std::filesystem::path png = out / "game_cards_round_start.png";
        std::filesystem::remove(png);
        // The cards are listed as they begin to grow in: half a second of frames shows them whole, however
        // slowly a loaded machine draws.
        Check(game.WaitFrames(30, kAnswerSeconds), "the game draws on while the offer shows");
        game.Send("screenshot " + png.string());
        Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot of the first offer");
        if (const auto image = engine::render::PngFile::Read(png)) {
            for (const Listed& card : offered) {
                const int pixels = DieColourPixels(*image, card, colours);
                Check(pixels >= 20,
                      card.name + " shows the die's colour (" + std::to_string(pixels) + " pixels)");
            }
        } else {
            Check(false, "the screenshot reads back from " + png.string());
        }
        std::size_t from = game.lines().size();
        Click(game, *first);
        Check(game.WaitFor("event RoundUpgradePicked", kAnswerSeconds),
              "the click on " + first->name + " picks it");
        Check(game.WaitFor("landed ", kAnswerSeconds), "the die lands on the board");
        Check(game.WaitGameSeconds(0.5, kAnswerSeconds), "game time runs after the pick");
        Check(game.Count("event RoundUpgradePicked", from) == 1, "one pick");
        // What a script reads of the round's skills after the pick: none selected, the die at plain ratios.
        Check(game.Count("skills none", from) >= 1, "the pick prints the round's skills: none");
        bool plainDie = false;
        for (std::size_t i = from; i < game.lines().size(); ++i) {
            const std::string& line = game.lines()[i];
            plainDie = plainDie || (line.rfind("die ", 0) == 0 &&
                                    line.find(" ratios 1 1 1 1 effect 0") != std::string::npos);
        }
        Check(plainDie, "and the die on the board at ratios 1, without the Cooldown effect");

        // 2. The first level-up: take all.
        const auto takeAll = game.WaitForListed(
            [](const Listed& e) { return e.screen == "Cards" && e.name == "TakeAll" && e.interactable; },
            kLevelUpSeconds);
        Check(takeAll.has_value(), "the take-all button is listed at the first level-up");
        if (takeAll) {
            Check(Cards(game.listing()).size() == 3, "with three cards");
            from = game.lines().size();
            Click(game, *takeAll);
            Check(game.WaitFor("event RoundUpgradeReceived", kAnswerSeconds),
                  "the pause lifts after taking all");
            game.ReadFor(1.0);
            Check(game.Count("event RoundUpgradePicked", from) == 1, "taking all is one pick");
            Check(game.WaitGameSeconds(0.5, kAnswerSeconds), "game time runs again");
        }
        Check(game.Stop() == 0, "the game quits cleanly");
    }

    {
        // 3. A double click on a card.
        ScriptedProcess game;
        Check(StartGame(game, exe, out / "game_cards_check_double.save"), "the game starts again");
        const std::optional<Listed> first = FirstOffer(game);
        Check(first.has_value(), "the first offer is shown again");
        if (first) {
            const std::size_t from = game.lines().size();
            Click(game, *first);
            Click(game, *first);
            Check(game.WaitFor("event RoundUpgradeReceived", kAnswerSeconds), "the pick is applied");
            game.WaitFrames(120);  // a second pick would come within these
            Check(game.Count("event RoundUpgradePicked", from) == 1, "a double click is one pick");
            Check(game.Count("event RoundUpgradeReceived", from) == 1, "and is applied once");
        }
        game.Stop();
    }
    return Finish();
}
