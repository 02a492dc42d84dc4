#pragma once

#include "game/Templates/EraScreensLayout.h"

namespace engine {
class Transform;
}
namespace Velto::Runeclash::UI {
class StartPanel;
}

// Builds the lobby, "Lobby" (a hidden screen stretched over its parent, laid out for 1080 x 1920): the era's
// stage bar "StageBar" at the top (cells under "Cells", texts "Stage", "Area", "Lvl", the icon "Complete"),
// the island browser "Islands" (row "Row" of islands "Island0".., arrows "PrevIsland" and "NextIsland"), the
// battle button "BattleButton", and the side buttons "SideButtons" (the free gems "FreeGems", the offer
// buttons "StarterPack" and "PremiumPack").
class LobbyTemplateBuilder {
public:
    static constexpr const char* kName = "Lobby";
    static constexpr const char* kBattleButtonName = "BattleButton";
    static constexpr const char* kPrevIslandName = "PrevIsland";
    static constexpr const char* kNextIslandName = "NextIsland";
    static constexpr const char* kFreeGemsName = "FreeGems";
    // The stage bar's cell size and the lobby's colours that the window checks look for.
    static constexpr float kCellWidth = 96.0f;
    static constexpr float kCellHeight = 56.0f;

    static Velto::Runeclash::UI::StartPanel& BuildUnder(engine::Transform& parent,
                                                        const EraScreensLayout& layout);
    // Gives the stage cells' sprite names their pictures (passed green, current orange, later grey), painted
    // when first drawn; a name that already has one keeps it.
    static void RegisterCellSprites(const EraScreensLayout& layout);
};
