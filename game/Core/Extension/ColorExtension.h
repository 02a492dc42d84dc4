#pragma once

#include <glm/vec4.hpp>

namespace engine::ui {
class Image;
}

// Alpha changes that keep a colour's red, green and blue.
class ColorExtension {
public:
    static glm::vec4 SetAlpha(const glm::vec4& color, float alpha);
    static void SetAlpha(engine::ui::Image& image, float alpha);
};
