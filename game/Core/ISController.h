#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"

namespace Velto {

// Paces interstitial advertisements. The game shows none: the interstitial entry completes at once, so
// awaiting it never delays the screen that asks (the card panel awaits it before a second pick in a round).
class ISController {
public:
    virtual ~ISController() = default;

    // Already complete; the source is the caller's, for the day a real interstitial can be cut short.
    // Virtual so that a screen's test can hold the entry open.
    virtual engine::async::Task<> TryShowInterstitial(engine::async::CancellationTokenSource& source);
    int Requests() const { return _requests; }

protected:
    int _requests = 0;
};

}  // namespace Velto
