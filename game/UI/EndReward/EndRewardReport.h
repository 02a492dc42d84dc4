#pragma once

#include <ostream>

namespace engine {
class World;
}

namespace Velto::Runeclash::UI {

// What a script checking a picture of the shown end reward needs (rectangles in window pixels from the top
// left; the chest, tokens and die are models, boxed round their centres as the models camera sees them):
//   endreward key X Y W H ratio <r>            the key's track and how far the key has gone along it
//   endreward keyhandle X Y W H                the key itself
//   endreward fade X Y W H alpha <a>           the darkening panel behind a rising die
//   endreward chest X Y W H index <k>          the chest model
//   endreward token <i> X Y W H                each flying token
//   endreward die X Y W H                      the rising die
//   endreward counter <currency> X Y W H text <text>   each shown counter and its amount
// Nothing while the end reward is not shown.
class EndRewardReport {
public:
    static void Print(std::ostream& out, engine::World& world);
};

}  // namespace Velto::Runeclash::UI
