#pragma once

#include <algorithm>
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

// After a round: the win or lose screen's Continue, then the end reward's, each clicked once listed; the
// lobby comes next. False when a screen's button was not listed in time.
// While the doubled loot is offered the screen's continue may wait for it: the loot is clicked first then.
inline bool ContinueToLobby(ScriptedProcess& game, double seconds) {
    const auto isEndButton = [](const Listed& e) {
        return (e.screen == "Win" || e.screen == "Lose") &&
               (e.name == "Continue" || e.name == "DoubledLoot") && e.interactable;
    };
    if (!game.WaitForListed(isEndButton, seconds)) {
        return false;
    }
    game.ReadFor(1.5);  // the screen's entry brings its buttons in
    const auto isContinue = [](const Listed& e) {
        return (e.screen == "Win" || e.screen == "Lose") && e.name == "Continue" && e.interactable;
    };
    const auto& listing = game.listing();
    if (std::none_of(listing.begin(), listing.end(), isContinue)) {
        const auto loot = game.WaitForListed(
            [](const Listed& e) {
                return (e.screen == "Win" || e.screen == "Lose") && e.name == "DoubledLoot" && e.interactable;
            },
            seconds);
        if (!loot) {
            return false;
        }
        game.Send("click " + std::to_string(loot->centerX()) + " " + std::to_string(loot->centerY()));
    }
    const auto end = game.WaitForListed(isContinue, seconds);
    if (!end) {
        return false;
    }
    game.Send("click " + std::to_string(end->centerX()) + " " + std::to_string(end->centerY()));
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
