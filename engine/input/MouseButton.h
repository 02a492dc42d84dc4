/*
 * Mouse indexes its three-element button array by these values, so they must stay 0 to 2.
 */
#pragma once

namespace engine::input {

enum class MouseButton { Left, Right, Middle };

}  // namespace engine::input
