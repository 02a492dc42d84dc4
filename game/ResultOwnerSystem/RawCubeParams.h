#pragma once

#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace ResultOwnerSystem {

// What a die preview shows, one entry per face in face order: the icon, the number and its colour.
class RawCubeParams {
public:
    void AddSprite(std::string sprite) { Sprites.push_back(std::move(sprite)); }
    void AddColor(const engine::render::Color& color) { Colors.push_back(color); }
    void AddBorder(int value) { BorderValues.push_back(value); }

    std::vector<std::string> Sprites;
    std::vector<engine::render::Color> Colors;
    std::vector<int> BorderValues;
};

}  // namespace ResultOwnerSystem
