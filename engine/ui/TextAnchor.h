#pragma once

#include "engine/render/TextAnchor.h"

namespace engine::ui {

// Where text sits in its rectangle, and how a layout group aligns its children (column = value % 3,
// row = value / 3, from the upper left).
using TextAnchor = engine::render::TextAnchor;

}  // namespace engine::ui
