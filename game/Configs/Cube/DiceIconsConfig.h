#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Velto {

// Sprite names of one die; screens pick them by position.
class DiceIconsConfig {
public:
    // The upgrade cards' face layouts: one, two, three and all faces.
    static constexpr std::size_t kBorderLayouts = 4;
    // Menu icons each unit needs: one per face layout group of the side cards (one, two or three, all).
    static constexpr std::size_t kMenuIconsPerUnit = 3;

    // A list that holds fewer sprites than the card bodies read from it.
    struct Shortfall {
        const char* Field;
        std::size_t Needed;
    };

    std::string IconDiceExp;
    std::vector<std::string> CubeViewPresentIcons;  // one per unit: the upgrade tile, by best unit
    std::string ProgressBarIcon;
    std::string MiniIconForSwitchButton;
    std::string BackgroundCard;
    std::vector<std::string> BackgroundPresents;  // one per unit: the new-die card's cell, by best unit
    std::vector<std::string> UnitIcons;           // one per unit, in unit-list order
    std::vector<std::string> RareOutlines;
    std::vector<std::string> BackgroundBorders;  // one per face layout; the first frames the faces elsewhere
    std::string CardStarsBack;

    // The first list too short for a die of that many units; none when every list is long enough.
    std::optional<Shortfall> FindShortfall(std::size_t unitCount) const {
        // The upgrade list's tile shows the die by the best unit it has unlocked.
        if (CubeViewPresentIcons.size() < unitCount) {
            return Shortfall{"CubeViewPresentIcons", unitCount};
        }
        if (BackgroundPresents.size() < unitCount) {
            return Shortfall{"BackgroundPresents", unitCount};
        }
        if (UnitIcons.size() < unitCount) {
            return Shortfall{"UnitIcons", unitCount};
        }
        if (BackgroundBorders.size() < kBorderLayouts) {
            return Shortfall{"BackgroundBorders", kBorderLayouts};
        }
        return std::nullopt;
    }
};

}  // namespace Velto
