#pragma once

#include <array>

#include "engine/core/Template.h"

namespace engine {
class Transform;
}
namespace Velto::Runeclash::UI {
class BattleLosePanel;
class BattleWinPanel;
}  // namespace Velto::Runeclash::UI

// Builds the win screen "Win" and the lose screen "Lose", hidden, laid out for a 1080 x 1920 canvas: a shade,
// the title, the chest "Chest" over the wave bar "ChestBar" (its fill "FrontLine", four marks and the text
// "WaveText"), six reward cells "Cell0" to "Cell5" (each an icon "Icon" and a count "Count"), the
// doubled-loot button "DoubledLoot" and the continue button "Continue". The chest's tables (a sprite and a
// feedback per chest index; chest k's feedback fills the bar and counts the waves in k + 1 steps) are checked
// as they are built.
class RoundEndPanelTemplateBuilder {
public:
    static constexpr const char* kWinName = "Win";
    static constexpr const char* kLoseName = "Lose";
    static constexpr const char* kDoubledLootName = "DoubledLoot";
    static constexpr const char* kContinueName = "Continue";
    static constexpr const char* kChestName = "Chest";
    static constexpr int kCellCount = 6;
    static constexpr std::array<const char*, 4> kChestSprites = {"Icon/chest", "Icon/gift", "Icon/gem",
                                                                 "Icon/trophy"};
    // Seconds between the wave-count steps of a chest's feedback.
    static constexpr float kWaveStep = 0.25f;

    static Velto::Runeclash::UI::BattleWinPanel& BuildWin(engine::Transform& parent);
    static Velto::Runeclash::UI::BattleLosePanel& BuildLose(engine::Transform& parent);
    // The particle burst the win screen plays at the world origin.
    static engine::Template WinEffect();
};
