#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::services {

// What the game tells the analytics service. The design event carries a name and its dimension texts, in
// order ("DiceBattle", {"Name_Blue", "Suggested", "Epoch_Num_0"}). Nothing is stored or retried by the
// caller.
class IAnalyticsService {
public:
    // Why an item came to the player.
    enum class FlowReason { Progression, Other };
    // What kind of upgrade an item received.
    enum class UpgradeKind { Item };

    // One value of a custom event: a number, a switch or a text (enumerations are passed by their name).
    using ParamValue = std::variant<long long, bool, std::string>;
    // A custom event's parameters, kept in the order the caller gives them.
    using Params = std::vector<std::pair<std::string, ParamValue>>;

    virtual ~IAnalyticsService() = default;

    virtual void LevelStarted(int level) = 0;
    virtual void LevelFailed(const std::string& reason) = 0;
    virtual void LevelCompleted() = 0;
    virtual void GameplayStarted() = 0;
    virtual void DesignEvent(const std::string& name, const std::vector<std::string>& dimensions) = 0;
    virtual void CustomEvent(const std::string& name, const Params& params) = 0;
    virtual void ItemObtained(const std::string& itemId, int itemLevel, FlowReason reason) = 0;
    virtual void ItemUpgraded(UpgradeKind kind, const std::string& itemId, int itemLevel,
                              FlowReason reason) = 0;
    // An offer was shown: its name and product id (either may be empty).
    virtual void OfferShown(const std::string& offerName, const std::string& productId) = 0;
    // A rewarded advertisement was offered to the player under that placement name and kind.
    virtual void RewardedAdOffered(const std::string& placementName, const std::string& placementKind) = 0;

    static const char* FlowReasonName(FlowReason reason);
    static const char* UpgradeKindName(UpgradeKind kind);
};

}  // namespace engine::services
