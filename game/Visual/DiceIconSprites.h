#pragma once

#include <glm/vec4.hpp>

#include "game/Configs/Cube/TypeDice.h"

namespace engine {
class World;
}
namespace Velto::Runeclash::Data {
class GameBalance;
}

namespace Velto {

// Pictures for the sprite names of the dice's icon sets and of their units' menu icons, named at start (each
// is painted when first drawn) so that the cards and screens show something until real art replaces them: a
// rounded square in the die's colour, carrying the mark of the unit's rank (an icon-font glyph) for unit
// icons, a frame for the face borders. A name that already has a picture keeps it.
class DiceIconSprites {
public:
    // Returns how many names were given a picture.
    static int Register(engine::World& world, const Velto::Runeclash::Data::GameBalance& balance);

    // The colour a die of that kind is drawn in.
    static glm::vec4 ColourOf(Velto::Runeclash::Data::TypeDice typeDice);
};

}  // namespace Velto
