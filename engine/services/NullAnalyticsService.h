#pragma once

#include <string>
#include <vector>

#include "engine/services/IAnalyticsService.h"

namespace engine::services {

// Sends nothing anywhere; keeps every call, in order, for tests and tools to read.
class NullAnalyticsService final : public IAnalyticsService {
public:
    struct Call {
        std::string name;
        std::vector<std::string> dimensions;
    };

    static constexpr const char* kRewardedAdOffered = "rewarded advertisement offered";

    void DesignEvent(const std::string& name, const std::vector<std::string>& dimensions) override;
    // Kept as a call named kRewardedAdOffered with the placement name and kind as its dimensions.
    void RewardedAdOffered(const std::string& placementName, const std::string& placementKind) override;

    const std::vector<Call>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

}  // namespace engine::services
