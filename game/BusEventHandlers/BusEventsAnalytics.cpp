/*
 * Listens to the game's event bus, the advertising wrapper and the application's focus, and
 * forwards what it hears to the analytics service. Construct stores the collaborators and has to
 * run before Awake, which subscribes only when there is an analytics service. During a round the
 * handlers collect dice, advertisements and the last wave in member fields. RoundEnded fixes the
 * result and reports a win or a loss at once, while the full summary waits for
 * RoundRequestRestart. Two flags, _roundOpen and _resultPending, carry a round through these
 * steps.
 */
#include "game/BusEventHandlers/BusEventsAnalytics.h"

#include <cstdint>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/services/ApplicationFocus.h"
#include "engine/services/IAnalyticsService.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Configs/Upgrades/DiceUpgradeNewDice.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/ISkill.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "game/ads/ZerboRewardInterHandler.h"

namespace Velto {

using Runeclash::Data::TypeDice;
using Runeclash::Data::TypeDiceName;
using Utility::RoundResult;
using Params = engine::services::IAnalyticsService::Params;
using FlowReason = engine::services::IAnalyticsService::FlowReason;
using UpgradeKind = engine::services::IAnalyticsService::UpgradeKind;

void BusEventsAnalytics::InjectFrom(engine::di::Container& container) {
    Construct(&container.Resolve<GlobalGameEventBus>(), &container.Resolve<RoundDataManager>(),
              &container.Resolve<DiceConfigsController>(), &container.Resolve<Runeclash::Data::PlayerSave>(),
              container.TryResolve<ZerboRewardInterHandler>(),
              container.TryResolve<Velto_Runeclash::RoundReward::RewardManager>(),
              &container.Resolve<engine::services::IAnalyticsService>());
}

void BusEventsAnalytics::Construct(GlobalGameEventBus* eventBus, RoundDataManager* roundManager,
                                   DiceConfigsController* diceConfigsController,
                                   Runeclash::Data::PlayerSave* playerSave,
                                   ZerboRewardInterHandler* adsController,
                                   Velto_Runeclash::RoundReward::RewardManager* rewardManager,
                                   engine::services::IAnalyticsService* analytics) {
    _eventBus = eventBus;
    _roundManager = roundManager;
    _diceConfigsController = diceConfigsController;
    _playerSave = playerSave;
    _adsController = adsController;
    _rewardManager = rewardManager;
    _analytics = analytics;
}

void BusEventsAnalytics::Awake() {
    // Makes a repeated Awake harmless: old handlers are removed before new ones are added, so no
    // event is counted twice.
    Unsubscribe();
    // The event handlers use _analytics without a null check. They can do so because nothing is
    // subscribed when it is null.
    if (_analytics == nullptr) {
        return;  // not injected: nothing to tell
    }
    if (_adsController != nullptr) {
        _rewardHandler = _adsController->RewardReceived().Add(
            [this](const RewardRecord& reward, const AdRecord& /*ad*/) { OnRewardReceived(reward); });
    }
    if (_eventBus != nullptr) {
        _eventBus->SubscribeTo(GameEvent::RoundStarted, this, &BusEventsAnalytics::OnRoundStarted);
        _eventBus->SubscribeTo(GameEvent::RoundEnded, this, &BusEventsAnalytics::OnRoundEnded);
        _eventBus->SubscribeTo(GameEvent::DiceUnlocked, this, &BusEventsAnalytics::OnDiceUnlocked);
        _eventBus->SubscribeTo(GameEvent::DiceIdleUpgraded, this, &BusEventsAnalytics::OnDiceIdleUpgraded);
        _eventBus->SubscribeTo(GameEvent::RoundUpgradePicked, this,
                               &BusEventsAnalytics::OnRoundUpgradePicked);
        _eventBus->SubscribeTo(GameEvent::RoundRequestRestart, this,
                               &BusEventsAnalytics::OnRoundRequestRestart);
        _eventBus->SubscribeTo(GameEvent::RoundEnemyWaveSpawned, this,
                               &BusEventsAnalytics::OnRoundEnemyWaveSpawned);
    }
    // The focus held at start-up is no return to the game.
    auto& focus = engine::World::Current().Extension<engine::services::ApplicationFocus>();
    _lastFocusState = focus.HasFocus();
    _focusHandler = focus.Changed.Add([this](bool focused) { OnFocusChanged(focused); });
    // Set last, and only on the path that really subscribed, so Unsubscribe has nothing to undo
    // after the early return above.
    _subscribed = true;
}

void BusEventsAnalytics::OnDestroy() {
    Unsubscribe();
}

void BusEventsAnalytics::Unsubscribe() {
    // OnDestroy may follow an Awake that stopped early, or no Awake at all. The handler ids are
    // then still 0 and must not be passed to Remove.
    if (!_subscribed) {
        return;
    }
    if (_adsController != nullptr) {
        _adsController->RewardReceived().Remove(_rewardHandler);
    }
    if (_eventBus != nullptr) {
        // Each call has to name the same event, object and method as its SubscribeTo in Awake. A
        // subscription added there needs its counterpart here, or the bus keeps a pointer to a
        // destroyed component.
        _eventBus->UnsubscribeFrom(GameEvent::RoundStarted, this, &BusEventsAnalytics::OnRoundStarted);
        _eventBus->UnsubscribeFrom(GameEvent::RoundEnded, this, &BusEventsAnalytics::OnRoundEnded);
        _eventBus->UnsubscribeFrom(GameEvent::DiceUnlocked, this, &BusEventsAnalytics::OnDiceUnlocked);
        _eventBus->UnsubscribeFrom(GameEvent::DiceIdleUpgraded, this,
                                   &BusEventsAnalytics::OnDiceIdleUpgraded);
        _eventBus->UnsubscribeFrom(GameEvent::RoundUpgradePicked, this,
                                   &BusEventsAnalytics::OnRoundUpgradePicked);
        _eventBus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this,
                                   &BusEventsAnalytics::OnRoundRequestRestart);
        _eventBus->UnsubscribeFrom(GameEvent::RoundEnemyWaveSpawned, this,
                                   &BusEventsAnalytics::OnRoundEnemyWaveSpawned);
    }
    // The world's extensions may already be gone when the scene goes with the world.
    if (engine::World* world = engine::World::TryCurrent()) {
        if (auto* focus = world->TryExtension<engine::services::ApplicationFocus>()) {
            focus->Changed.Remove(_focusHandler);
        }
    }
    _rewardHandler = 0;
    _focusHandler = 0;
    _subscribed = false;
}

const char* BusEventsAnalytics::RoundResultName(RoundResult result) {
    switch (result) {
        case RoundResult::Win:
            return "Win";
        case RoundResult::Lose:
            return "Lose";
        case RoundResult::None:
            return "None";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new result is added without a name.
    return "None";
}

TypeDice BusEventsAnalytics::SlotColour(int diceId) {
    switch (diceId) {
        case 2:
            return TypeDice::green;
        case 3:
            return TypeDice::purple;
        case 4:
            return TypeDice::yellow;
        default:
            return TypeDice::blue;
    }
}

std::string BusEventsAnalytics::ItemId(int diceId) const {
    const auto config = _diceConfigsController != nullptr
                            ? _diceConfigsController->GetCurrentDiceConfigById(diceId)
                            : nullptr;
    // Callers take the empty string as the sign to send nothing.
    if (config == nullptr) {
        return {};
    }
    return std::to_string(config->Id) + "_" + TypeDiceName(config->TypeDice);
}

int BusEventsAnalytics::PlayedLevel() const {
    // With no save the level counts as 0, so the first level, 1, is reported.
    return (_playerSave != nullptr ? _playerSave->GetCurrentLevel() : 0) + 1;
}

std::string BusEventsAnalytics::EraDimension() const {
    return "Epoch_Num_" + std::to_string(_playerSave != nullptr ? _playerSave->GetIndexEnvironmentView() : 0);
}

void BusEventsAnalytics::ResetRound() {
    _isGameplayStarted = true;
    _adsWatchedInRound = 0;
    _isUsedRevive = false;
    _isUsedX2Mul = false;
    _firstDiceColor = TypeDice::noUse;
    _secondDiceColor = TypeDice::noUse;
    _thirdDiceColor = TypeDice::noUse;
    _firstDiceLvl = 0;
    _secondDiceLvl = 0;
    _thirdDiceLvl = 0;
    _totalDicesUsed = 0;
}

void BusEventsAnalytics::OnRewardReceived(const RewardRecord& reward) {
    // Counts each reward whatever its placement; the placement only decides which flag is set.
    // Rewards that arrive after the round's end but before the restart request still enter its
    // summary, since the record is cleared only when the next round starts.
    ++_adsWatchedInRound;
    // The wrapper needs no null check, because this handler is attached only when Awake found one.
    if (_adsController->CheckPlacement(reward, AdsType::RevivePlayer)) {
        _isUsedRevive = true;
    } else if (_adsController->CheckPlacement(reward, AdsType::IncreasedRewardWin) ||
               _adsController->CheckPlacement(reward, AdsType::IncreasedRewardLose)) {
        _isUsedX2Mul = true;
    }
}

void BusEventsAnalytics::OnRoundStarted(GameEvent /*e*/, const std::any& /*payload*/) {
    // The record is cleared before anything is reported, so the numbers of the previous round
    // cannot leak into this one. Its summary must have been sent by now.
    ResetRound();
    _roundOpen = true;
    _analytics->LevelStarted(PlayedLevel());
    _analytics->GameplayStarted();
}

void BusEventsAnalytics::OnRoundUpgradePicked(GameEvent /*e*/, const std::any& payload) {
    // The payload is the bus's own copy: the upgrade handler emptying its list leaves it whole.
    const auto* picked = std::any_cast<BattleUpgradesConfig::CardList>(&payload);
    if (picked == nullptr) {
        return;
    }
    const std::string era = EraDimension();
    for (const auto& card : *picked) {
        if (card == nullptr) {
            continue;
        }
        if (dynamic_cast<const DiceUpgradeNewDice*>(card.get()) != nullptr) {
            const auto config = _diceConfigsController != nullptr
                                    ? _diceConfigsController->GetCurrentDiceConfigById(card->DiceId)
                                    : nullptr;
            // A die without a configuration is skipped before the counter moves, so it neither
            // takes one of the three slots nor counts in the total.
            if (config == nullptr) {
                continue;
            }
            // The level is copied at the time of the pick, so the summary shows what the die had
            // then, even if it is upgraded before the summary goes out.
            const int level = _playerSave != nullptr ? _playerSave->GetDiceUpgradeLvl(card->DiceId) : 0;
            // The number of dice taken so far selects the slot. Picks of ids 3, 2, 4 and 1 fill
            // the slots with purple, green and yellow; the fourth finds no slot but still raises
            // the total to 4.
            switch (_totalDicesUsed) {
                case 0:
                    _firstDiceColor = SlotColour(card->DiceId);
                    _firstDiceLvl = level;
                    break;
                case 1:
                    _secondDiceColor = SlotColour(card->DiceId);
                    _secondDiceLvl = level;
                    break;
                case 2:
                    _thirdDiceColor = SlotColour(card->DiceId);
                    _thirdDiceLvl = level;
                    break;
                default:
                    break;
            }
            ++_totalDicesUsed;
            // The colour in this event comes from the die's current configuration, while the slots
            // above use the fixed mapping of SlotColour, so the two need not agree.
            _analytics->DesignEvent(
                "DiceBattle", {std::string("Name_") + TypeDiceName(config->TypeDice), "Triggered", era});
        } else if (const auto* skillCard = dynamic_cast<const SkillUpgradeCardConfig*>(card.get())) {
            // The card is reported by the skill picked on it; without one there is no spell name
            // to send.
            if (skillCard->PickedSkill == nullptr) {
                continue;
            }
            _analytics->DesignEvent(
                "SkillBattle",
                {"Name_" + skillCard->PickedSkill->SkillConfig().SpellName(), "Triggered", era});
        }
    }
}

void BusEventsAnalytics::OnRoundEnemyWaveSpawned(GameEvent /*e*/, const std::any& payload) {
    // The payload must hold exactly a std::int32_t. A publisher that sends another integer type,
    // such as a long long, is ignored without any error.
    const auto* wave = std::any_cast<std::int32_t>(&payload);
    if (wave == nullptr) {
        return;
    }
    // Kept for later as well: both the loss event and the round's summary read the wave from here.
    _lastWaveSpawned = *wave;
    _analytics->DesignEvent("number_spawn_wave", {"level_" + std::to_string(PlayedLevel()),
                                                  "wave_num_" + std::to_string(_lastWaveSpawned)});
}

void BusEventsAnalytics::OnFocusChanged(bool focused) {
    // Only a change from unfocused to focused during a round counts as a return. A repeated focus
    // notice, or a return between rounds, sends nothing, yet the state below is updated each time
    // so that the next change is judged correctly.
    if (focused && !_lastFocusState && _isGameplayStarted) {
        _analytics->GameplayStarted();
    }
    _lastFocusState = focused;
}

void BusEventsAnalytics::OnRoundEnded(GameEvent /*e*/, const std::any& payload) {
    if (!_roundOpen) {
        return;  // this round's end has been reported already
    }
    _roundOpen = false;
    _resultPending = true;
    // From here until the next RoundStarted, regaining the focus no longer reports gameplay.
    _isGameplayStarted = false;
    // The round manager's result takes precedence. The payload is consulted only without a
    // manager, and one that is not a bool gives None.
    if (_roundManager != nullptr) {
        _lastResult = _roundManager->CurrentRound().Result;
    } else {
        const bool* won = std::any_cast<bool>(&payload);
        _lastResult = won == nullptr ? RoundResult::None : (*won ? RoundResult::Win : RoundResult::Lose);
    }
    // A result of None sends neither event, but the summary is still pending and will go out with
    // the status "None".
    if (_lastResult == RoundResult::Lose) {
        _analytics->LevelFailed(kFailReason);
        _analytics->DesignEvent("lose_at_wave", {"level_" + std::to_string(PlayedLevel()),
                                                 "wave_" + std::to_string(_lastWaveSpawned)});
    } else if (_lastResult == RoundResult::Win) {
        _analytics->LevelCompleted();
    }
}

void BusEventsAnalytics::OnRoundRequestRestart(GameEvent /*e*/, const std::any& /*payload*/) {
    if (!_resultPending) {
        return;  // no round has ended since the last summary
    }
    _resultPending = false;
    // A win has raised the saved level already.
    const int saved = _playerSave != nullptr ? _playerSave->GetCurrentLevel() : 0;
    // Both branches name the level just played. With 5 saved, level 6 is played: a win has made
    // the save 6, which is used as it stands, while a loss leaves 5 and 5 + 1 gives 6.
    const int level = _lastResult == RoundResult::Win ? saved : saved + 1;
    // Adds up the values of all rewards regardless of their type, in a wide integer so that the
    // sum has room. Without a reward manager it stays 0.
    long long currency = 0;
    if (_rewardManager != nullptr) {
        for (const auto& reward : _rewardManager->GetRewards()) {
            currency += reward.Value;
        }
    }
    // Dice slots that no pick has filled go out with the name of TypeDice::noUse and level 0, so
    // the event has the same keys for each round.
    const Params params{
        {"Level", static_cast<long long>(level)},
        {"Wave_reached", static_cast<long long>(_lastWaveSpawned)},
        {"Status", std::string(RoundResultName(_lastResult))},
        {"Ads_watched_in_level", static_cast<long long>(_adsWatchedInRound)},
        {"Is_used_revive", _isUsedRevive},
        {"Is_used_X2_multiplier", _isUsedX2Mul},
        {"First_dice_color", std::string(TypeDiceName(_firstDiceColor))},
        {"First_dice_used_level", static_cast<long long>(_firstDiceLvl)},
        {"Second_dice_color", std::string(TypeDiceName(_secondDiceColor))},
        {"Second_dice_used_level", static_cast<long long>(_secondDiceLvl)},
        {"Third_dice_color", std::string(TypeDiceName(_thirdDiceColor))},
        {"Third_dice_used_level", static_cast<long long>(_thirdDiceLvl)},
        {"Total_dices_used", static_cast<long long>(_totalDicesUsed)},
        {"Total_currency_all_types", currency},
    };
    _analytics->CustomEvent("result_round", params);
}

void BusEventsAnalytics::OnDiceUnlocked(GameEvent /*e*/, const std::any& payload) {
    const auto* diceId = std::any_cast<std::int32_t>(&payload);
    if (diceId == nullptr) {
        return;
    }
    const std::string item = ItemId(*diceId);
    if (item.empty()) {
        return;
    }
    _analytics->ItemObtained(item, 1, FlowReason::Progression);
}

void BusEventsAnalytics::OnDiceIdleUpgraded(GameEvent /*e*/, const std::any& payload) {
    const auto* diceId = std::any_cast<std::int32_t>(&payload);
    if (diceId == nullptr) {
        return;
    }
    const std::string item = ItemId(*diceId);
    if (item.empty()) {
        return;
    }
    // Reads the level from the save when the event arrives, so the save has to hold the new level
    // before the event is published.
    const int level = _playerSave != nullptr ? _playerSave->GetDiceUpgradeLvl(*diceId) : 0;
    _analytics->ItemUpgraded(UpgradeKind::Item, item, level, FlowReason::Other);
}

}  // namespace Velto
