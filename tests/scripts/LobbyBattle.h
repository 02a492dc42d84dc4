#pragma once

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

// After a round: the win or lose screen's Continue, clicked once listed; then on the end reward a drag across
// the key (again while the chest stays shut), and the pick-up when a die was won; the lobby comes next. The
// key's track lies where the end reward's layout puts it, found from the listed Continue's place and size
// (the screens share one canvas). False when a screen's button was not listed in time or the key never
// opened the chest.
inline bool ContinueToLobby(ScriptedProcess& game, double seconds) {
    const auto end = game.WaitForListed(
        [](const Listed& e) {
            return (e.screen == "Win" || e.screen == "Lose") && e.name == "Continue" && e.interactable;
        },
        seconds);
    if (!end) {
        return false;
    }
    game.Send("click " + std::to_string(end->centerX()) + " " + std::to_string(end->centerY()));
    // The Continue is 150 canvas units high, 420 below the centre; the key's track 520 below it.
    const double scale = end->height / 150.0;
    const int centreY = end->centerY() - static_cast<int>(420.0 * scale);
    const int trackY = centreY + static_cast<int>(520.0 * scale);
    const int fromX = end->centerX() - static_cast<int>(330.0 * scale);
    const int toX = end->centerX() + static_cast<int>(330.0 * scale);
    const auto after = [](const Listed& e) {
        return (e.screen == "BattleEndReward" && e.name == "PickUp" && e.interactable) ||
               (e.screen == "Start" && e.name == "BattleButton");
    };
    // The clouds close and open and the chest falls before the key takes a swipe.
    game.ReadFor(4.0);
    std::optional<Listed> next;
    for (int attempt = 0; attempt < 8 && !next; ++attempt) {
        game.Send("drag " + std::to_string(fromX) + " " + std::to_string(trackY) + " " + std::to_string(toX) +
                  " " + std::to_string(trackY));
        next = game.WaitForListed(after, 3.0);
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
