#pragma once

#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Velto::Runeclash::UI {

// Tints a group of texts with one colour and gives each its own colour back (the one it had when the
// setter was made).
class TextsColorSetter {
public:
    TextsColorSetter() = default;
    explicit TextsColorSetter(const std::vector<engine::Ref<engine::ui::Text>>& texts);

    void SetTargetColor(const glm::vec4& color);
    void SetDefaultColor();

private:
    std::vector<std::pair<engine::Ref<engine::ui::Text>, glm::vec4>> _texts;
};

}  // namespace Velto::Runeclash::UI
