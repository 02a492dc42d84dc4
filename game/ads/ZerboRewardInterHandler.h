#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Args.h"
#include "engine/services/IAdvertisingService.h"
#include "engine/services/IAnalyticsService.h"
#include "game/ads/AdsType.h"

namespace Velto::Runeclash::Data {
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data

namespace Velto {

// The game's one door to the advertising service: a placement name for every rewarded advertisement, the
// ready queries, the shows, and the service's notices relayed as its own events. After an earned notice
// CurrentShowVideoAdsType names the placement it was shown under (None when the name is not the game's);
// RewardCloset follows every close or failed show, and only then does the current placement go back to
// None, so a screen grants its reward inside its RewardCloset handler when the placement is its own.
class ZerboRewardInterHandler {
public:
    using RewardRecord = engine::services::IAdvertisingService::RewardRecord;
    using AdRecord = engine::services::IAdvertisingService::AdRecord;
    using Inject =
        engine::di::Args<engine::services::IAdvertisingService&, engine::services::IAnalyticsService&>;

    static constexpr const char* kInterstitialPlacementName = "Pick_card_upgrade";
    // The placement kind the analytics notice carries for a rewarded advertisement.
    static constexpr const char* kDefaultPlacementKind = "rewarded_video";

    // Fills the placement table (TakeAllCards to RewardUpgradeCubeYellow, in that order).
    ZerboRewardInterHandler(engine::services::IAdvertisingService& ads,
                            engine::services::IAnalyticsService& analytics);
    ~ZerboRewardInterHandler();
    ZerboRewardInterHandler(const ZerboRewardInterHandler&) = delete;
    ZerboRewardInterHandler& operator=(const ZerboRewardInterHandler&) = delete;

    // Keeps the profile and subscribes to the service's five notices; a second call changes nothing.
    void Init(Runeclash::Data::GameBalance* gameBalance, Runeclash::Data::PlayerSave* playerSave);
    // Removes the five subscriptions (also done when the wrapper goes).
    void OnDestroy();

    // The service's answer, asked with no placement; nothing is added, cached or retried.
    bool CheckRewardAdAvailable() const;
    void ShowRewardAd(AdsType adsType);
    // Whether the record's placement is the one of adsType (exact comparison).
    bool CheckPlacement(const RewardRecord& reward, AdsType adsType) const;
    // Tells analytics that a rewarded advertisement of that placement was offered.
    void RewardedAdSuggested(AdsType adsType);
    bool CheckInterstitialAvailable() const;
    void ShowInterstitials();

    // The placement name of adsType. Throws std::out_of_range naming the value for None or a value outside
    // the table.
    const std::string& PlacementName(AdsType adsType) const;
    AdsType CurrentShowVideoAdsType() const { return _currentShowVideoAdsType; }
    Runeclash::Data::PlayerSave* GetPlayerSave() const { return _playerSave; }
    engine::services::IAdvertisingService& Service() const { return _ads; }
    // Expires when the wrapper goes, for holders that may outlive it (the difficulty singleton).
    std::weak_ptr<const void> LifeToken() const { return _life; }

    engine::Event<const RewardRecord&, const AdRecord&>& RewardReceived() { return _rewardReceived; }
    engine::Event<>& RewardCloset() { return _rewardCloset; }
    engine::Event<const AdRecord&>& InterstitialCloset() { return _interstitialCloset; }
    engine::Event<const AdRecord&>& InterstitialClosetError() { return _interstitialClosetError; }

private:
    void OnRewardedEarned(const RewardRecord& reward, const AdRecord& ad);
    void OnRewardedClosed(const AdRecord& ad);

    engine::services::IAdvertisingService& _ads;
    engine::services::IAnalyticsService& _analytics;
    std::vector<std::pair<AdsType, std::string>> _adsNames;
    Runeclash::Data::PlayerSave* _playerSave = nullptr;
    AdsType _currentShowVideoAdsType = AdsType::None;
    bool _subscribed = false;
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
    engine::EventHandlerId _earnedHandler = 0;
    engine::EventHandlerId _failedHandler = 0;
    engine::EventHandlerId _closedHandler = 0;
    engine::EventHandlerId _interstitialClosedHandler = 0;
    engine::EventHandlerId _interstitialFailedHandler = 0;

    engine::Event<const RewardRecord&, const AdRecord&> _rewardReceived;
    engine::Event<> _rewardCloset;
    engine::Event<const AdRecord&> _interstitialCloset;
    engine::Event<const AdRecord&> _interstitialClosetError;
};

}  // namespace Velto
