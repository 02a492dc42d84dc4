#pragma once

#include <ostream>

#include <glm/vec2.hpp>

namespace engine {
class World;
}

namespace Velto::Runeclash::UI {

// What a script checking a picture of a shown win or lose screen needs (rectangles in window pixels from the
// top left):
//   endscreen <Win|Lose> cell <i> icon X Y W H sprite <name>   each shown reward cell's icon
//   endscreen <Win|Lose> cell <i> count X Y W H text <text>    and its count as shown ("x35")
//   endscreen <Win|Lose> chest X Y W H sprite <name> index <k> the chest at the wave bar's end
// Nothing while neither screen is shown.
class RoundEndReport {
public:
    // windowSize: the window's pixels, when they differ from the UI's screen (zero: the same).
    static void Print(std::ostream& out, engine::World& world, glm::vec2 windowSize = {0.0f, 0.0f});
};

}  // namespace Velto::Runeclash::UI
