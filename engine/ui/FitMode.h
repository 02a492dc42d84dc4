#pragma once

namespace engine::ui {

// How a size fitter sizes its rectangle along an axis.
enum class FitMode { Unconstrained, MinSize, PreferredSize };

}  // namespace engine::ui
