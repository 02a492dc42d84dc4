/*
 * The kinds of input device; InputSystem uses each enumerator's value as a bit position.
 */
#pragma once

namespace engine::input {

enum class InputDeviceKind { Mouse, Keyboard, Touchscreen };

}  // namespace engine::input
