#pragma once

#include <string>
#include <vector>

namespace Velto {

// Sprite names of one die; screens pick them by position.
class DiceIconsConfig {
public:
    std::string IconDiceExp;
    std::vector<std::string> CubeViewPresentIcons;
    std::string ProgressBarIcon;
    std::string MiniIconForSwitchButton;
    std::string BackgroundCard;
    std::vector<std::string> BackgroundPresents;
    std::vector<std::string> UnitIcons;
    std::vector<std::string> RareOutlines;
    std::vector<std::string> BackgroundBorders;  // the first frames the faces in the upgrade screens
    std::string CardStarsBack;
};

}  // namespace Velto
