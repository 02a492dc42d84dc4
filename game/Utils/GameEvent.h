#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/Extension/EnumMembers.h"

namespace Velto {

// Round-level facts carried by the global bus. The comment gives each event's payload.
enum class GameEvent : std::int32_t {
    None = 0,                         // none
    RoundReady = 100,                 // none
    RoundStarted = 101,               // none
    RoundPauseSet = 102,              // bool: true when paused
    RoundEnded = 103,                 // bool: true on a win
    RoundEndRewardReached = 104,      // none
    RoundRequestRestart = 105,        // none
    RoundUpgradePicked = 106,         // the picked upgrade cards
    RoundUpgradeReceived = 107,       // none
    RoundTimeSpeedReceived = 108,     // float: the battle speed factor
    RoundUpgradeWait = 109,           // none
    RoundUpgradeHighlightDice = 110,  // none
    RoundEnemyWaveReady = 111,        // none
    RoundEnemyWaveSpawned = 112,      // std::int32_t: the wave's number, from 1
    DiceIdleUpgraded = 113,           // std::int32_t: the die's id
    DiceBattleUpgraded = 114,         // none
    DiceUnlocked = 115,               // std::int32_t: the die's id
};

// The member's name as declared ("RoundStarted"); empty for a value that is not a member.
constexpr std::string_view GameEventName(GameEvent e) {
    switch (e) {
        case GameEvent::None:
            return "None";
        case GameEvent::RoundReady:
            return "RoundReady";
        case GameEvent::RoundStarted:
            return "RoundStarted";
        case GameEvent::RoundPauseSet:
            return "RoundPauseSet";
        case GameEvent::RoundEnded:
            return "RoundEnded";
        case GameEvent::RoundEndRewardReached:
            return "RoundEndRewardReached";
        case GameEvent::RoundRequestRestart:
            return "RoundRequestRestart";
        case GameEvent::RoundUpgradePicked:
            return "RoundUpgradePicked";
        case GameEvent::RoundUpgradeReceived:
            return "RoundUpgradeReceived";
        case GameEvent::RoundTimeSpeedReceived:
            return "RoundTimeSpeedReceived";
        case GameEvent::RoundUpgradeWait:
            return "RoundUpgradeWait";
        case GameEvent::RoundUpgradeHighlightDice:
            return "RoundUpgradeHighlightDice";
        case GameEvent::RoundEnemyWaveReady:
            return "RoundEnemyWaveReady";
        case GameEvent::RoundEnemyWaveSpawned:
            return "RoundEnemyWaveSpawned";
        case GameEvent::DiceIdleUpgraded:
            return "DiceIdleUpgraded";
        case GameEvent::DiceBattleUpgraded:
            return "DiceBattleUpgraded";
        case GameEvent::DiceUnlocked:
            return "DiceUnlocked";
    }
    return {};
}

}  // namespace Velto

template <>
struct EnumMembers<Velto::GameEvent> {
    using E = Velto::GameEvent;
    static constexpr std::array Values{
        E::None,
        E::RoundReady,
        E::RoundStarted,
        E::RoundPauseSet,
        E::RoundEnded,
        E::RoundEndRewardReached,
        E::RoundRequestRestart,
        E::RoundUpgradePicked,
        E::RoundUpgradeReceived,
        E::RoundTimeSpeedReceived,
        E::RoundUpgradeWait,
        E::RoundUpgradeHighlightDice,
        E::RoundEnemyWaveReady,
        E::RoundEnemyWaveSpawned,
        E::DiceIdleUpgraded,
        E::DiceBattleUpgraded,
        E::DiceUnlocked,
    };
};
