#pragma once

#include "game/Players/IRewardAdvertising.h"

// The advertising wrapper's place until the real one joins: availability is a setting (off unless set), and
// no advertisement is ever shown, so no reward notice comes.
class RewardAdvertisingStandIn final : public IRewardAdvertising {
public:
    explicit RewardAdvertisingStandIn(bool available = false) : _available(available) {}

    bool CheckRewardAdAvailable() const override { return _available; }
    void SetAvailable(bool available) { _available = available; }
    engine::Event<>& ReviveRewardReceived() override { return _reviveRewardReceived; }

private:
    bool _available;
    engine::Event<> _reviveRewardReceived;
};
