#pragma once

#include <cstdint>

namespace Velto::Runeclash::UI {

// The screen types; the shell keeps its panels keyed by them. The comment names the screen that reports each.
enum class UIPanels : std::int32_t {
    None = 0,                   // EmptyPanel; the tower and shop tabs too
    Start = 1,                  // StartPanel, the lobby
    Battle = 2,                 // BattleRoundPanel
    Win = 3,                    // BattleWinPanel
    Lose = 4,                   // BattleLosePanel
    BattleEndReward = 5,        // BattleEndRewardPanel
    Upgrade = 6,                // UpgradePanel, CubeStatsPanel, UnitStatsPanel
    Cards = 7,                  // CardsPanel
    Settings = 8,               // SettingsPanel
    CubeStats = 9,              // none of the fixed screens
    Switcher = 10,              // PanelSwitcher, the tab bar
    MainUpgrades = 11,          // UpgradeMainPanel
    ExpView = 12,               // ExpViewPanel
    Revive = 13,                // RevivePanel
    TransitionAge = 14,         // TransitionAge
    TransitionUnits = 15,       // none of the fixed screens
    SpellBook = 16,             // SpellBookPanel
    InAppsReward = 17,          // InAppsRewardPanel
    SkillPacksController = 18,  // SkillCardPackController
};

}  // namespace Velto::Runeclash::UI
