#pragma once

#include "engine/render/FillMethod.h"

namespace engine::ui {

// Horizontal (origin 0 left, 1 right), Vertical (0 bottom, 1 top), Radial360 (0 top, 1 right, 2 bottom,
// 3 left).
using FillMethod = engine::render::FillMethod;

}  // namespace engine::ui
