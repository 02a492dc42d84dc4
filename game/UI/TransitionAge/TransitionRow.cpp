/*
 * Fills two cells with neighbouring sprites from one list, each index checked on its own: with
 * indexEnv 0 and a non-empty list, only the second cell changes.
 */
#include "game/UI/TransitionAge/TransitionRow.h"

#include "engine/ui/Image.h"

namespace Velto::Runeclash::UI {

void TransitionRow::SetImages(const std::vector<std::string>& sprites, int indexEnv) {
    const auto set = [&](engine::ui::Image* image, int index) {
        if (image != nullptr && index >= 0 && index < static_cast<int>(sprites.size())) {
            image->SetSprite(sprites[static_cast<std::size_t>(index)]);
        }
    };
    set(_firstCell.Get(), indexEnv - 1);
    set(_secondCell.Get(), indexEnv);
}

}  // namespace Velto::Runeclash::UI
