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

// After a round: the win or lose screen's Continue, then the end reward's, each clicked once listed; the
// lobby comes next. While the doubled loot is offered the screen's continue may wait for it: the loot is
// clicked first then. False when a screen's button was not listed in time.
inline bool ContinueToLobby(ScriptedProcess& game, double seconds) {
    const auto isEnd = [](const Listed& e, const char* name) {
        return (e.screen == "Win" || e.screen == "Lose") && e.name == name && e.interactable;
    };
    const auto isContinue = [isEnd](const Listed& e) { return isEnd(e, "Continue"); };
    const auto isLoot = [isEnd](const Listed& e) { return isEnd(e, "DoubledLoot"); };
    if (!game.WaitForListed([&](const Listed& e) { return isContinue(e) || isLoot(e); }, seconds)) {
        return false;
    }
    const auto& listing = game.listing();
    if (std::none_of(listing.begin(), listing.end(), isContinue)) {
        ClickWhileListed(game, isLoot);
        game.WaitForListed([&](const Listed& e) { return isContinue(e) || e.screen == "BattleEndReward"; },
                           seconds);
    }
    ClickWhileListed(game, isContinue);
    const auto reward = game.WaitForListed(
        [](const Listed& e) {
            return e.screen == "BattleEndReward" && e.name == "Continue" && e.interactable;
        },
        seconds);
    if (!reward) {
        return false;
    }
    game.Send("click " + std::to_string(reward->centerX()) + " " + std::to_string(reward->centerY()));
    return true;
}

}  // namespace scripted
