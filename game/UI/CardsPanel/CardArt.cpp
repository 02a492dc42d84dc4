/*
 * Draws placeholder sprites for a die's card art by tinting white shapes with the die's colour and
 * registering them under the names in its icon set. Register derives a lighter and a darker shade
 * from ColourOf, Tinted bakes a shade into the pixels, and RegisterOnce keeps whatever the library
 * already holds.
 */
#include "game/UI/CardsPanel/CardArt.h"

#include <algorithm>
#include <string>

#include <glm/vec3.hpp>

#include "engine/render/Image.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UiSprites.h"
#include "game/Configs/Cube/DiceConfig.h"

namespace Velto::Runeclash::UI {

namespace {

// Multiplies the red, green and blue bytes and leaves alpha alone, so the shape's edge survives.
// The i + 3 bound skips an incomplete last pixel.
engine::render::Image Tinted(engine::render::Image image, const glm::vec4& colour) {
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            image.rgba[i + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::clamp(
                static_cast<float>(image.rgba[i + static_cast<std::size_t>(c)]) * colour[c], 0.0f, 255.0f));
        }
    }
    return image;
}

// An empty name is skipped. When two dice share a name, the one registered first decides the
// colour.
void RegisterOnce(engine::render::SpriteLibrary& library, const std::string& name,
                  engine::render::Image image) {
    if (!name.empty() && !library.Contains(name)) {
        library.Register(name, std::move(image));
    }
}

}  // namespace

glm::vec4 CardArt::ColourOf(Data::TypeDice type) {
    switch (type) {
        case Data::TypeDice::blue:
            return {0.27f, 0.52f, 0.96f, 1.0f};
        case Data::TypeDice::green:
            return {0.32f, 0.76f, 0.36f, 1.0f};
        case Data::TypeDice::purple:
            return {0.62f, 0.38f, 0.88f, 1.0f};
        case Data::TypeDice::yellow:
            return {0.96f, 0.78f, 0.22f, 1.0f};
        case Data::TypeDice::teal:
            return {0.2f, 0.74f, 0.74f, 1.0f};
        case Data::TypeDice::noUse:
            break;
    }
    // Reached by noUse and by values outside the enum: a neutral grey.
    return {0.6f, 0.6f, 0.6f, 1.0f};
}

void CardArt::Register(const Data::DiceConfig& dice, engine::render::SpriteLibrary& library) {
    if (!dice.DiceIconsConfig) {
        return;
    }
    const glm::vec4 colour = ColourOf(dice.TypeDice);
    // Halfway to white, so blue's red channel goes from 0.27 to 0.635; the dark shade below takes
    // it to 0.189.
    const glm::vec4 light = glm::vec4(glm::vec3(colour) * 0.5f + glm::vec3(0.5f), 1.0f);
    const glm::vec4 dark = glm::vec4(glm::vec3(colour) * 0.7f, 1.0f);
    const auto& icons = *dice.DiceIconsConfig;
    using engine::ui::UiSprites;
    RegisterOnce(library, icons.BackgroundCard, Tinted(UiSprites::MakeRoundedRect(64, 108, 18.0f), colour));
    for (const std::string& name : icons.BackgroundPresents) {
        RegisterOnce(library, name, Tinted(UiSprites::MakeRoundedRect(64, 64, 14.0f), light));
    }
    for (const std::string& name : icons.BackgroundBorders) {
        RegisterOnce(library, name, Tinted(UiSprites::MakeRoundedRect(64, 64, 14.0f), light));
    }
    for (const std::string& name : icons.UnitIcons) {
        RegisterOnce(library, name, Tinted(engine::render::SpriteLibrary::MakeCircle(64), dark));
    }
}

}  // namespace Velto::Runeclash::UI
