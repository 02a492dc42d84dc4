#pragma once

namespace engine::input {

// Value: follows the most actuated of its controls and reports every change while actuated.
// Button: a press past the press point, then its release.
// PassThrough: reports every change of any of its controls, no start or end.
enum class InputActionType { Value, Button, PassThrough };

}  // namespace engine::input
