#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "game/Configs/Cube/TypeDice.h"
#include "game/Skills/SkillCategoryType.h"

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
// icons, a frame for the face borders; the backgrounds of skill cards, one per skill category; and the round
// rewards' currency icons. A name
// that already has a picture keeps it.
class DiceIconSprites {
public:
    // Returns how many names were given a picture.
    static int Register(engine::World& world, const Velto::Runeclash::Data::GameBalance& balance);

    // The colour a die of that kind is drawn in.
    static glm::vec4 ColourOf(Velto::Runeclash::Data::TypeDice typeDice);
    // A skill category's colour: its die colour's, gold for General, orange for Orange.
    static glm::vec4 ColourOf(Velto_Runeclash::Skills::SkillCategoryType category);
    // The sprite name of a skill card's background in that category ("card_skill_blue"), and its colour: the
    // category's, darkened as the dice's card backs are.
    static std::string SkillCardBackground(Velto_Runeclash::Skills::SkillCategoryType category);
    static glm::vec4 SkillCardBackgroundColour(Velto_Runeclash::Skills::SkillCategoryType category);
};

}  // namespace Velto
