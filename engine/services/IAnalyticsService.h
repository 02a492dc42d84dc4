#pragma once

#include <string>
#include <vector>

namespace engine::services {

// What the game tells the analytics service. The design event carries a name and its dimension texts, in
// order ("DiceBattle", {"Name_Blue", "Suggested", "Epoch_Num_0"}).
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void DesignEvent(const std::string& name, const std::vector<std::string>& dimensions) = 0;
    // A rewarded advertisement was offered to the player under that placement name and kind.
    virtual void RewardedAdOffered(const std::string& placementName, const std::string& placementKind) = 0;
};

}  // namespace engine::services
