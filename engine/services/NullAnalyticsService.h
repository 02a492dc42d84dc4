#pragma once

#include <string>
#include <vector>

#include "engine/services/IAnalyticsService.h"

namespace engine::services {

// Sends nothing anywhere; keeps every call, in order, for tests and tools to read. A design event is kept
// under its own name with its dimensions; every other call under its k... name with its arguments as texts.
class NullAnalyticsService final : public IAnalyticsService {
public:
    struct Call {
        std::string name;
        std::vector<std::string> dimensions;
    };

    static constexpr const char* kLevelStarted = "level started";
    static constexpr const char* kLevelFailed = "level failed";
    static constexpr const char* kLevelCompleted = "level completed";
    static constexpr const char* kGameplayStarted = "gameplay started";
    static constexpr const char* kCustomEvent = "custom event";
    static constexpr const char* kItemObtained = "item obtained";
    static constexpr const char* kItemUpgraded = "item upgraded";
    static constexpr const char* kOfferShown = "offer shown";
    static constexpr const char* kRewardedAdOffered = "rewarded advertisement offered";

    void LevelStarted(int level) override;
    void LevelFailed(const std::string& reason) override;
    void LevelCompleted() override;
    void GameplayStarted() override;
    void DesignEvent(const std::string& name, const std::vector<std::string>& dimensions) override;
    // Kept as the event's name followed by "key=value" texts, in order.
    void CustomEvent(const std::string& name, const Params& params) override;
    void ItemObtained(const std::string& itemId, int itemLevel, FlowReason reason) override;
    void ItemUpgraded(UpgradeKind kind, const std::string& itemId, int itemLevel, FlowReason reason) override;
    void OfferShown(const std::string& offerName, const std::string& productId) override;
    // Kept as a call named kRewardedAdOffered with the placement name and kind as its dimensions.
    void RewardedAdOffered(const std::string& placementName, const std::string& placementKind) override;

    const std::vector<Call>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

}  // namespace engine::services
