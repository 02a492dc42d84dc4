#include "engine/services/NullAnalyticsService.h"

namespace engine::services {

void NullAnalyticsService::DesignEvent(const std::string& name, const std::vector<std::string>& dimensions) {
    _calls.push_back({name, dimensions});
}

void NullAnalyticsService::RewardedAdOffered(const std::string& placementName,
                                             const std::string& placementKind) {
    _calls.push_back({kRewardedAdOffered, {placementName, placementKind}});
}

}  // namespace engine::services
