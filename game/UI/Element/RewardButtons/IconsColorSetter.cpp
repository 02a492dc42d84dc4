/*
 * Pairs each image with the colour it has at construction, so a setter must be made before the
 * first tint. Tinting leaves the stored colours alone, and repeated tints can still be undone by
 * one SetDefaultColor.
 */
#include "game/UI/Element/RewardButtons/IconsColorSetter.h"

namespace Velto::Runeclash::UI {

IconsColorSetter::IconsColorSetter(const std::vector<engine::Ref<engine::ui::Image>>& images) {
    for (const auto& image : images) {
        if (engine::ui::Image* i = image.Get()) {
            _images.emplace_back(image, i->color());
        }
    }
}

void IconsColorSetter::SetTargetColor(const glm::vec4& color) {
    for (auto& [image, captured] : _images) {
        if (engine::ui::Image* i = image.Get()) {
            i->SetColor(color);
        }
    }
}

void IconsColorSetter::SetDefaultColor() {
    for (auto& [image, captured] : _images) {
        if (engine::ui::Image* i = image.Get()) {
            i->SetColor(captured);
        }
    }
}

}  // namespace Velto::Runeclash::UI
