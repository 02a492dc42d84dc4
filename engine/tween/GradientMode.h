#pragma once

namespace engine {

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // the value of the first key at or after the time
};

}  // namespace engine
