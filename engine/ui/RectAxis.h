/*
 * Names the two axes; the values index a glm::vec2's components.
 */
#pragma once

namespace engine::ui {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

}  // namespace engine::ui
