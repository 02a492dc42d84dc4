#pragma once

#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Velto::Runeclash::UI {

// Tints a group of images with one colour and gives each its own colour back (the one it had when the
// setter was made).
class IconsColorSetter {
public:
    IconsColorSetter() = default;
    explicit IconsColorSetter(const std::vector<engine::Ref<engine::ui::Image>>& images);

    void SetTargetColor(const glm::vec4& color);
    void SetDefaultColor();

private:
    std::vector<std::pair<engine::Ref<engine::ui::Image>, glm::vec4>> _images;
};

}  // namespace Velto::Runeclash::UI
