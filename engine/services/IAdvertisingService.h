#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine::services {

// What the game asks of the publisher's advertising service: whether a rewarded or an interstitial
// advertisement is ready, to show one under a placement name, and the five notices that answer a show.
// A show is answered later, never inside the call: earned then closed for a rewarded advertisement shown
// to the end, closed for an interstitial, failed when none could be shown.
class IAdvertisingService {
public:
    // The advertisement itself, as the service describes it.
    struct AdRecord {
        std::string placementName;
        std::string network;
    };
    // What a rewarded advertisement paid: the placement it was shown under, and the reward's name and amount.
    struct RewardRecord {
        std::string placementName;
        std::string rewardName;
        int amount = 0;
    };

    virtual ~IAdvertisingService() = default;

    // An empty placement asks about any placement.
    virtual bool IsRewardedReady(const std::string& placementName = {}) const = 0;
    virtual bool IsInterstitialReady(const std::string& placementName = {}) const = 0;
    virtual void ShowRewarded(const std::string& placementName) = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;

    virtual Event<const RewardRecord&, const AdRecord&>& RewardedEarned() = 0;
    virtual Event<const AdRecord&>& RewardedFailed() = 0;
    virtual Event<const AdRecord&>& RewardedClosed() = 0;
    virtual Event<const AdRecord&>& InterstitialClosed() = 0;
    virtual Event<const AdRecord&>& InterstitialFailed() = 0;
};

}  // namespace engine::services
