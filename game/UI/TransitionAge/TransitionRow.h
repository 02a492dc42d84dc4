#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

namespace Velto::Runeclash::UI {

// One die's line in the "NEW AGE" window: its look in the era before and in the new one.
class TransitionRow final : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ui::Image> _firstCell;
    engine::Ref<engine::ui::Image> _secondCell;

    // First cell sprite indexEnv - 1, second cell sprite indexEnv (an index outside the array leaves that
    // cell as it is).
    void SetImages(const std::vector<std::string>& sprites, int indexEnv);
};

}  // namespace Velto::Runeclash::UI
