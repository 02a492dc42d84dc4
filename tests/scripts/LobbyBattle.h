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

}  // namespace scripted
