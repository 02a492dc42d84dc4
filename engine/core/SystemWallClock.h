#pragma once

#include "engine/core/IWallClock.h"

namespace engine {

// The device's clock.
class SystemWallClock final : public IWallClock {
public:
    TimePoint UtcNow() const override;
};

}  // namespace engine
