#pragma once

#include <glm/vec4.hpp>

#include "game/Configs/Cube/TypeDice.h"

namespace engine::render {
class SpriteLibrary;
}
namespace Velto::Runeclash::Data {
class DiceConfig;
}

namespace Velto::Runeclash::UI {

// Stand-in art for the cards until real pictures exist: every sprite name a die's icon set gives the cards
// (card background, present background, face borders, unit icons) is drawn in the die's colour. Names the
// library already holds (real art) are left alone.
class CardArt {
public:
    static glm::vec4 ColourOf(Data::TypeDice type);
    static void Register(const Data::DiceConfig& dice, engine::render::SpriteLibrary& library);
};

}  // namespace Velto::Runeclash::UI
