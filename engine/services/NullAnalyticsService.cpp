/*
 * Turns each analytics call into a Call record, a name plus text dimensions, and appends it to one
 * shared list, so the list's order is the order of the calls. Numbers and enum values become text
 * at the moment of the call. The list grows until Clear empties it.
 */
#include "engine/services/NullAnalyticsService.h"

#include <type_traits>

namespace engine::services {

void NullAnalyticsService::LevelStarted(int level) {
    _calls.push_back({kLevelStarted, {std::to_string(level)}});
}

void NullAnalyticsService::LevelFailed(const std::string& reason) {
    _calls.push_back({kLevelFailed, {reason}});
}

void NullAnalyticsService::LevelCompleted() {
    _calls.push_back({kLevelCompleted, {}});
}

void NullAnalyticsService::GameplayStarted() {
    _calls.push_back({kGameplayStarted, {}});
}

// Stored under the caller's own name, so a design event named "level failed" looks the same in the
// list as a LevelFailed record.
void NullAnalyticsService::DesignEvent(const std::string& name, const std::vector<std::string>& dimensions) {
    _calls.push_back({name, dimensions});
}

void NullAnalyticsService::CustomEvent(const std::string& name, const Params& params) {
    // The event's name takes the first dimension because the record's own name is the fixed
    // kCustomEvent; parameters therefore start at index 1.
    Call call{kCustomEvent, {name}};
    for (const auto& [key, value] : params) {
        std::string text = std::visit(
            [](const auto& v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                // The branches must be compile-time ones: std::to_string has no overload for a
                // string, so a plain if would not compile.
                if constexpr (std::is_same_v<T, std::string>) {
                    return v;
                } else if constexpr (std::is_same_v<T, bool>) {
                    // Without its own branch a bool would be promoted to int and recorded as "1"
                    // or "0".
                    return v ? "true" : "false";
                } else {
                    return std::to_string(v);
                }
            },
            value);
        call.dimensions.push_back(key + "=" + text);
    }
    _calls.push_back(std::move(call));
}

void NullAnalyticsService::ItemObtained(const std::string& itemId, int itemLevel, FlowReason reason) {
    _calls.push_back({kItemObtained, {itemId, std::to_string(itemLevel), FlowReasonName(reason)}});
}

void NullAnalyticsService::ItemUpgraded(UpgradeKind kind, const std::string& itemId, int itemLevel,
                                        FlowReason reason) {
    _calls.push_back(
        {kItemUpgraded, {UpgradeKindName(kind), itemId, std::to_string(itemLevel), FlowReasonName(reason)}});
}

void NullAnalyticsService::OfferShown(const std::string& offerName, const std::string& productId) {
    _calls.push_back({kOfferShown, {offerName, productId}});
}

void NullAnalyticsService::RewardedAdOffered(const std::string& placementName,
                                             const std::string& placementKind) {
    _calls.push_back({kRewardedAdOffered, {placementName, placementKind}});
}

}  // namespace engine::services
