#pragma once

#include "engine/core/Event.h"

// What the revive and the difficulty ask of the advertising wrapper: whether a rewarded advertisement is
// available now, and the notice that one for the revive has paid out.
class IRewardAdvertising {
public:
    virtual ~IRewardAdvertising() = default;

    virtual bool CheckRewardAdAvailable() const = 0;
    virtual engine::Event<>& ReviveRewardReceived() = 0;
};
