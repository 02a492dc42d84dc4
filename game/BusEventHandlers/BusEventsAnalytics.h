#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/IInjectable.h"
#include "engine/services/IAdvertisingService.h"
#include "game/Configs/Cube/TypeDice.h"
#include "game/Plugins/Utility/RoundResult.h"
#include "game/Utils/GameEvent.h"

namespace engine::services {
class ApplicationFocus;
class IAnalyticsService;
}  // namespace engine::services
namespace Velto {
class DiceConfigsController;
class GlobalGameEventBus;
class ZerboRewardInterHandler;
}  // namespace Velto
namespace Velto::Runeclash::Data {
class PlayerSave;
}
namespace Velto::Velto_Runeclash::RoundReward {
class RewardManager;
}
class RoundDataManager;

namespace Velto {

// Turns the round's facts on the bus, the advertisements earned and the application's focus into analytics
// events: level started, gameplay started, the picked cards ("DiceBattle"/"SkillBattle" "Triggered"), each
// enemy wave spawned, level failed or completed with the wave it was lost at, the round's summary
// ("result_round") when the player leaves its end, and the dice unlocked and upgraded. Keeps the round's
// record (dice taken, advertisements earned) for that summary.
// A round's end and its summary are reported once: a second RoundEnded, or a RoundRequestRestart with no
// round ended since the last summary, sends nothing. A payload of the wrong type, or a die id no
// configuration has, sends nothing. The focus state starts as the focus at wake, so the focus the
// application already has is not a return to the game.
class BusEventsAnalytics : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr const char* kFailReason = "overthrown";

    void InjectFrom(engine::di::Container& container) override;

    // The focus comes from the world (engine::services::ApplicationFocus); a missing advertising wrapper or
    // reward manager leaves the record's advertisements at 0 and its currency total at 0.
    void Construct(GlobalGameEventBus* eventBus, RoundDataManager* roundManager,
                   DiceConfigsController* diceConfigsController, Runeclash::Data::PlayerSave* playerSave,
                   ZerboRewardInterHandler* adsController,
                   Velto_Runeclash::RoundReward::RewardManager* rewardManager,
                   engine::services::IAnalyticsService* analytics);

    // Subscribes: the wrapper's RewardReceived, then on the bus RoundStarted, RoundEnded, DiceUnlocked,
    // DiceIdleUpgraded, RoundUpgradePicked, RoundRequestRestart and RoundEnemyWaveSpawned; and the focus.
    void Awake() override;
    // Removes every subscription.
    void OnDestroy() override;

    // "{Id}_{colour}" of the die's configuration for the current era ("2_green"); empty when no
    // configuration has that id.
    std::string ItemId(int diceId) const;
    // The colour a die slot of the round's record shows: 2 green, 3 purple, 4 yellow, any other blue.
    static Runeclash::Data::TypeDice SlotColour(int diceId);
    static const char* RoundResultName(Utility::RoundResult result);

    // The round's record, for tests.
    bool IsGameplayStarted() const { return _isGameplayStarted; }
    bool LastFocusState() const { return _lastFocusState; }
    int LastWaveSpawned() const { return _lastWaveSpawned; }
    int TotalDicesUsed() const { return _totalDicesUsed; }
    int AdsWatchedInRound() const { return _adsWatchedInRound; }

private:
    using RewardRecord = engine::services::IAdvertisingService::RewardRecord;
    using AdRecord = engine::services::IAdvertisingService::AdRecord;

    void OnRewardReceived(const RewardRecord& reward);
    void OnRoundStarted(GameEvent e, const std::any& payload);
    void OnRoundEnded(GameEvent e, const std::any& payload);
    void OnDiceUnlocked(GameEvent e, const std::any& payload);
    void OnDiceIdleUpgraded(GameEvent e, const std::any& payload);
    void OnRoundUpgradePicked(GameEvent e, const std::any& payload);
    void OnRoundRequestRestart(GameEvent e, const std::any& payload);
    void OnRoundEnemyWaveSpawned(GameEvent e, const std::any& payload);
    void OnFocusChanged(bool focused);

    void ResetRound();
    // The level being played, from 1: the saved level + 1.
    int PlayedLevel() const;
    std::string EraDimension() const;
    void Unsubscribe();

    GlobalGameEventBus* _eventBus = nullptr;
    RoundDataManager* _roundManager = nullptr;
    DiceConfigsController* _diceConfigsController = nullptr;
    Runeclash::Data::PlayerSave* _playerSave = nullptr;
    ZerboRewardInterHandler* _adsController = nullptr;
    Velto_Runeclash::RoundReward::RewardManager* _rewardManager = nullptr;
    engine::services::IAnalyticsService* _analytics = nullptr;
    engine::services::ApplicationFocus* _focus = nullptr;

    bool _isGameplayStarted = false;
    bool _lastFocusState = false;
    int _lastWaveSpawned = 0;
    int _adsWatchedInRound = 0;
    bool _isUsedRevive = false;
    bool _isUsedX2Mul = false;
    Runeclash::Data::TypeDice _firstDiceColor = Runeclash::Data::TypeDice::noUse;
    Runeclash::Data::TypeDice _secondDiceColor = Runeclash::Data::TypeDice::noUse;
    Runeclash::Data::TypeDice _thirdDiceColor = Runeclash::Data::TypeDice::noUse;
    int _firstDiceLvl = 0;
    int _secondDiceLvl = 0;
    int _thirdDiceLvl = 0;
    int _totalDicesUsed = 0;

    // A round has started and its end has not been heard yet.
    bool _roundOpen = false;
    // A round's end has been reported and its summary not yet.
    bool _resultPending = false;
    Utility::RoundResult _lastResult = Utility::RoundResult::None;

    bool _subscribed = false;
    engine::EventHandlerId _rewardHandler = 0;
    engine::EventHandlerId _focusHandler = 0;
};

}  // namespace Velto
