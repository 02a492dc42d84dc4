#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/services/IAdvertisingService.h"

namespace engine {
class World;
}

namespace engine::services {

// The advertising service on the desktop: availability is a setting (off unless set), and a show is answered
// on the next frame of the current world, as a real service would: earned then closed for a rewarded one,
// closed for an interstitial, failed for either when none is available. It keeps every call, in order.
// Shows need a world (std::logic_error otherwise); answers still due when the world ends are dropped.
class LocalAdvertisingService final : public IAdvertisingService {
public:
    static constexpr const char* kNetwork = "local";
    static constexpr const char* kRewardName = "reward";

    struct Call {
        std::string method;  // "IsRewardedReady", "IsInterstitialReady", "ShowRewarded", "ShowInterstitial"
        std::string placementName;
    };

    LocalAdvertisingService() = default;
    explicit LocalAdvertisingService(bool available) : _available(available) {}
    ~LocalAdvertisingService() override;
    LocalAdvertisingService(const LocalAdvertisingService&) = delete;
    LocalAdvertisingService& operator=(const LocalAdvertisingService&) = delete;

    void SetAvailable(bool available) { _available = available; }
    bool Available() const { return _available; }

    bool IsRewardedReady(const std::string& placementName = {}) const override;
    bool IsInterstitialReady(const std::string& placementName = {}) const override;
    void ShowRewarded(const std::string& placementName) override;
    void ShowInterstitial(const std::string& placementName) override;

    Event<const RewardRecord&, const AdRecord&>& RewardedEarned() override { return _rewardedEarned; }
    Event<const AdRecord&>& RewardedFailed() override { return _rewardedFailed; }
    Event<const AdRecord&>& RewardedClosed() override { return _rewardedClosed; }
    Event<const AdRecord&>& InterstitialClosed() override { return _interstitialClosed; }
    Event<const AdRecord&>& InterstitialFailed() override { return _interstitialFailed; }

    const std::vector<Call>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    // Shows asked for and not answered yet.
    std::size_t PendingCount() const { return _pending.size(); }

private:
    struct Pending {
        bool rewarded = false;
        bool available = false;  // decided when asked, as a real service decides at the show
        std::string placementName;
        int frame = 0;
    };

    void Queue(bool rewarded, const std::string& placementName);
    void Answer();
    void Detach();

    bool _available = false;
    mutable std::vector<Call> _calls;
    std::deque<Pending> _pending;
    World* _world = nullptr;
    EventHandlerId _handler = 0;
    std::shared_ptr<bool> _worldAlive;  // false once _world has ended

    Event<const RewardRecord&, const AdRecord&> _rewardedEarned;
    Event<const AdRecord&> _rewardedFailed;
    Event<const AdRecord&> _rewardedClosed;
    Event<const AdRecord&> _interstitialClosed;
    Event<const AdRecord&> _interstitialFailed;
};

}  // namespace engine::services
