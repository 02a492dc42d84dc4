/*
 * Passes calls through to the advertising service and its notices back to the game as events, with
 * a table translating between AdsType and placement names. Init subscribes and OnDestroy
 * unsubscribes. A rewarded show runs in order: an earned notice sets the current type and raises
 * RewardReceived, then a close or failure raises RewardCloset and clears the type.
 */
#include "game/ads/ZerboRewardInterHandler.h"

#include <stdexcept>

#include "engine/services/IAnalyticsService.h"

namespace Velto {

ZerboRewardInterHandler::ZerboRewardInterHandler(engine::services::IAdvertisingService& ads,
                                                 engine::services::IAnalyticsService& analytics)
    : _ads(ads),
      _analytics(analytics),
      _adsNames{{AdsType::TakeAllCards, "take_all_cards"},
                {AdsType::RerollCards, "reroll_cards"},
                {AdsType::TimeSpeed, "battle_time_speed_x2"},
                {AdsType::IncreasedRewardWin, "win_panel_loot_x2"},
                {AdsType::IncreasedRewardLose, "lose_panel_loot_x2"},
                {AdsType::RevivePlayer, "revive_player"},
                {AdsType::RewardCurrency, "take_diamonds"},
                {AdsType::Skill, "take_skill"},
                {AdsType::RewardUpgradeCubeBlue, "reward_upgrade_cube_blue"},
                {AdsType::RewardUpgradeCubeGreen, "reward_upgrade_cube_green"},
                {AdsType::RewardUpgradeCubePurple, "reward_upgrade_cube_purple"},
                {AdsType::RewardUpgradeCubeYellow, "reward_upgrade_cube_yellow"}} {}

// The subscribed lambdas capture this, so they must be removed before the object dies; the service
// has to be alive still.
ZerboRewardInterHandler::~ZerboRewardInterHandler() {
    OnDestroy();
}

void ZerboRewardInterHandler::Init(Runeclash::Data::GameBalance* /*gameBalance*/,
                                   Runeclash::Data::PlayerSave* playerSave) {
    // A repeated call still replaces the kept profile; only the subscriptions are made once.
    _playerSave = playerSave;
    if (_subscribed) {
        return;
    }
    _earnedHandler = _ads.RewardedEarned().Add(
        [this](const RewardRecord& reward, const AdRecord& ad) { OnRewardedEarned(reward, ad); });
    // A failed show is treated as a closed one, so a waiting screen hears back either way.
    _failedHandler = _ads.RewardedFailed().Add([this](const AdRecord& ad) { OnRewardedClosed(ad); });
    _closedHandler = _ads.RewardedClosed().Add([this](const AdRecord& ad) { OnRewardedClosed(ad); });
    _interstitialClosedHandler =
        _ads.InterstitialClosed().Add([this](const AdRecord& ad) { _interstitialCloset.Invoke(ad); });
    _interstitialFailedHandler =
        _ads.InterstitialFailed().Add([this](const AdRecord& ad) { _interstitialClosetError.Invoke(ad); });
    _subscribed = true;
}

void ZerboRewardInterHandler::OnDestroy() {
    // Lets the destructor run after an explicit OnDestroy without removing the handlers twice.
    if (!_subscribed) {
        return;
    }
    _ads.RewardedEarned().Remove(_earnedHandler);
    _ads.RewardedFailed().Remove(_failedHandler);
    _ads.RewardedClosed().Remove(_closedHandler);
    _ads.InterstitialClosed().Remove(_interstitialClosedHandler);
    _ads.InterstitialFailed().Remove(_interstitialFailedHandler);
    _subscribed = false;
}

bool ZerboRewardInterHandler::CheckRewardAdAvailable() const {
    return _ads.IsRewardedReady();
}

void ZerboRewardInterHandler::ShowRewardAd(AdsType adsType) {
    // PlacementName throws for None, so the service is not called then.
    _ads.ShowRewarded(PlacementName(adsType));
}

bool ZerboRewardInterHandler::CheckPlacement(const RewardRecord& reward, AdsType adsType) const {
    return reward.placementName == PlacementName(adsType);
}

void ZerboRewardInterHandler::RewardedAdSuggested(AdsType adsType) {
    _analytics.RewardedAdOffered(PlacementName(adsType), kDefaultPlacementKind);
}

bool ZerboRewardInterHandler::CheckInterstitialAvailable() const {
    return _ads.IsInterstitialReady();
}

void ZerboRewardInterHandler::ShowInterstitials() {
    _ads.ShowInterstitial(kInterstitialPlacementName);
}

// The reference points into _adsNames, which is filled in the constructor and not changed
// afterwards, so it stays good as long as the wrapper does.
const std::string& ZerboRewardInterHandler::PlacementName(AdsType adsType) const {
    for (const auto& [type, name] : _adsNames) {
        if (type == adsType) {
            return name;
        }
    }
    const std::string which = adsType == AdsType::None
                                  ? std::string("None")
                                  : "value " + std::to_string(static_cast<std::int32_t>(adsType));
    throw std::out_of_range("ZerboRewardInterHandler: AdsType " + which +
                            " has no placement name; pass one of TakeAllCards to RewardUpgradeCubeYellow");
}

void ZerboRewardInterHandler::OnRewardedEarned(const RewardRecord& reward, const AdRecord& ad) {
    // Cleared first, so that an unknown placement doesn't leave the type of an earlier show.
    _currentShowVideoAdsType = AdsType::None;
    for (const auto& [type, name] : _adsNames) {
        if (name == reward.placementName) {
            _currentShowVideoAdsType = type;
            break;
        }
    }
    // Raised after the type is set, so listeners can already read it.
    _rewardReceived.Invoke(reward, ad);
}

void ZerboRewardInterHandler::OnRewardedClosed(const AdRecord& /*ad*/) {
    // Handlers run before the type is cleared. After a show that earned nothing they read None,
    // because the type is set only by an earned notice.
    _rewardCloset.Invoke();
    _currentShowVideoAdsType = AdsType::None;
}

}  // namespace Velto
