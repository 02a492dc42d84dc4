#pragma once

#include <ostream>

#include <glm/vec2.hpp>

namespace engine {
class World;
}

namespace Velto::Runeclash::UI {

// What a script checking a picture of the purchase-reward panel or the skill-pack reveal needs (rectangles in
// window pixels from the top left; times in game seconds, -1 for not yet):
//   shopreward line <i> icon X Y W H sprite <name> began <t> landed <t>   each filled line's icon
//   shopreward line <i> count X Y W H text <text>                         and its count
//   shopreward continue X Y W H available <0|1>                           the reward panel's Continue
//   shopreward card <i> X Y W H turn <degrees> playing <0|1>              each card of the reveal
//   shopreward tab X Y W H                                                the spell-book tab the cards fly to
// The lines and Continue while the reward panel shows; the cards and the tab while the reveal's window does.
class ShopRewardReport {
public:
    // windowSize: the window's pixels, when they differ from the UI's screen (zero: the same).
    static void Print(std::ostream& out, engine::World& world, glm::vec2 windowSize = {0.0f, 0.0f});
};

}  // namespace Velto::Runeclash::UI
