#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "tests/scripts/ScriptedProcess.h"

namespace scripted {

// A game that opens on the lobby (any level after the first) waits for its battle button: clicks it at
// its listed centre, as a player would. False when the lobby's button was not listed in time.
inline bool PressLobbyBattle(ScriptedProcess& game, double seconds) {
    const std::optional<Listed> battle = game.WaitForListed(
        [](const Listed& e) { return e.screen == "Start" && e.name == "BattleButton" && e.interactable; },
        seconds);
    if (!battle) {
        return false;
    }
    game.Send("click " + std::to_string(battle->centerX()) + " " + std::to_string(battle->centerY()));
    return true;
}

// Clicks the element the latest listing holds that passes `test` until the listing holds it no more (a click
// while a screen's entry still brings its buttons in may miss them; another player may press it first).
inline void ClickWhileListed(ScriptedProcess& game, const std::function<bool(const Listed&)>& test) {
    for (int tries = 0; tries < 20; ++tries) {
        const auto& listing = game.listing();
        const auto found = std::find_if(listing.begin(), listing.end(), test);
        if (found == listing.end()) {
            return;
        }
        game.Send("click " + std::to_string(found->centerX()) + " " + std::to_string(found->centerY()));
        game.ReadFor(0.5);
    }
}

// After a round: the win or lose screen's Continue (its doubled loot first while continue waits for it),
// clicked once listed; then on the end reward a drag across the key (again while the chest stays shut), and
// the pick-up when a die was won; the lobby comes next. The key's track lies where the end reward's layout
// puts it, found from the listed Continue's place and size once the screen's entry has brought it in (the
// screens share one canvas). False when a screen's button was not listed in time or the key never opened the
// chest.
inline bool ContinueToLobby(ScriptedProcess& game, double seconds) {
    const auto isEnd = [](const Listed& e, const char* name) {
        return (e.screen == "Win" || e.screen == "Lose") && e.name == name && e.interactable;
    };
    const auto isContinue = [isEnd](const Listed& e) { return isEnd(e, "Continue"); };
    const auto isLoot = [isEnd](const Listed& e) { return isEnd(e, "DoubledLoot"); };
    const bool listed =
        game.WaitForListed([&](const Listed& e) { return isContinue(e) || isLoot(e); }, seconds).has_value();
    if (listed && std::none_of(game.listing().begin(), game.listing().end(), isContinue)) {
        ClickWhileListed(game, isLoot);
    }
    const auto after = [](const Listed& e) {
        return (e.screen == "BattleEndReward" && e.name == "PickUp" && e.interactable) ||
               (e.screen == "Start" && e.name == "BattleButton");
    };
    std::optional<Listed> next;
    // A game that plays its own screens (the runner of a headless option) may press Continue and swipe the
    // key first: then the lobby or the pick-up simply comes.
    if (listed && game.WaitForListed(isContinue, seconds)) {
        game.WaitFrames(60);  // the entry grows the buttons to their size
        const auto& listing = game.listing();
        const auto end = std::find_if(listing.begin(), listing.end(), isContinue);
        if (end != listing.end()) {
            // The Continue is 150 canvas units high, 740 below the centre; the key's track 520 below it.
            const double scale = end->height / 150.0;
            const int centreY = end->centerY() - static_cast<int>(740.0 * scale);
            const int trackY = centreY + static_cast<int>(520.0 * scale);
            const int fromX = end->centerX() - static_cast<int>(330.0 * scale);
            const int toX = end->centerX() + static_cast<int>(330.0 * scale);
            ClickWhileListed(game, isContinue);
            // The clouds close and open and the chest falls before the key takes a swipe.
            game.WaitFrames(240);
            for (int attempt = 0; attempt < 8 && !next; ++attempt) {
                game.Send("drag " + std::to_string(fromX) + " " + std::to_string(trackY) + " " +
                          std::to_string(toX) + " " + std::to_string(trackY));
                next = game.WaitForListed(after, 3.0);
            }
        }
    }
    if (!next) {
        next = game.WaitForListed(after, seconds);
    }
    if (!next) {
        return false;
    }
    if (next->screen == "BattleEndReward") {
        game.Send("click " + std::to_string(next->centerX()) + " " + std::to_string(next->centerY()));
    }
    return true;
}

}  // namespace scripted
