#pragma once

#include <ostream>

#include <glm/vec2.hpp>

namespace engine {
class World;
}

namespace Velto::Runeclash::UI {

// What a script checking a picture of the battle screen needs, when the screen is shown:
//   hud ExpBar X Y W H value V alpha A   the experience bar's rectangle (window pixels from the top left),
//                                        the share it shows (0 to 1) and its opacity (its fades)
//   hud ExpFill X Y W H            the part of it filled
//   hud WaveText X Y W H           the wave counter's rectangle
//   text WaveText <text>           the wave counter as shown ("wave  1/5", "last wave")
//   text ExpText <text>            the bar's text ("12/40 xp")
// Nothing when the world has no shown battle screen.
class BattleHudReport {
public:
    // windowSize: the window's pixels, when they differ from the UI's screen (zero: the same).
    static void Print(std::ostream& out, engine::World& world, glm::vec2 windowSize = {0.0f, 0.0f});
};

}  // namespace Velto::Runeclash::UI
