#pragma once

namespace engine::async {

enum class DelayType {
    GameTime,  // scaled by the time scale: stands still while it is 0
    RealTime,  // independent of the time scale
};

}  // namespace engine::async
