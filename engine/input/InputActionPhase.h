/*
 * The phases an action moves through, carried to its callbacks by InputCallbackContext.
 */
#pragma once

namespace engine::input {

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

}  // namespace engine::input
