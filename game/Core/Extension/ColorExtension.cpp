/*
 * Builds a colour with a new alpha, and applies it to an image by reading and rewriting its
 * colour.
 */
#include "game/Core/Extension/ColorExtension.h"

#include "engine/ui/Image.h"

glm::vec4 ColorExtension::SetAlpha(const glm::vec4& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

void ColorExtension::SetAlpha(engine::ui::Image& image, float alpha) {
    image.SetColor(SetAlpha(image.color(), alpha));
}
