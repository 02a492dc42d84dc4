/*
 * The kinds of parameter an animator controller can hold.
 */
#pragma once

namespace engine::anim {

enum class AnimatorParameterType { Bool, Float, Trigger };

}  // namespace engine::anim
