/*
 * Applies the upgrade cards picked between rounds to the dice on the board and to the selected
 * skills. Construct subscribes to RoundUpgradePicked; when that event arrives, each picked card
 * goes through Apply, the list is cleared, RoundUpgradeReceived is dispatched and the dice timers
 * are started. The board is looked up at each event as a component beside this one. Without a
 * board or a config no card is applied, but the answering event is still sent when there is a bus.
 */
#include "game/ImplRuneclash/BattleUpgradeHandler.h"

#include <exception>
#include <stdexcept>

#include "engine/core/UnobservedErrors.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Configs/Upgrades/DiceUpgradeNewDice.h"
#include "game/Configs/Upgrades/DiceUpgradeSide.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/Data/RoundDataManager.h"
#include "game/ResultOwnerSystem/Cube/Border.h"
#include "game/ResultOwnerSystem/Cube/Cube.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Runeclash {

void BattleUpgradeHandler::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void BattleUpgradeHandler::Construct(GlobalGameEventBus* eventBus,
                                     Velto_Runeclash::Skills::SelectedSkillsManager* selectedSkillsManager,
                                     BattleUpgradesConfig* upgradesConfig,
                                     RoundDataManager* roundDataManager) {
    // Only this argument is required; the other three may be null and are tested where they are
    // used. The check comes first, so a failed call leaves an earlier subscription in place.
    if (selectedSkillsManager == nullptr) {
        throw engine::di::ArgumentNullException("selectedSkillsManager");
    }
    // Must run before _eventBus is replaced, because it unsubscribes from the bus stored at that
    // moment. It also keeps a second Construct from subscribing twice.
    Unsubscribe();
    _eventBus = eventBus;
    _selectedSkillsManager = selectedSkillsManager;
    _upgradesConfig = upgradesConfig;
    _roundDataManager = roundDataManager;
    if (_eventBus != nullptr) {
        _eventBus->SubscribeTo(GameEvent::RoundUpgradePicked, this,
                               &BattleUpgradeHandler::ReceiveRoundUpgradePicked);
        _subscribed = true;
    }
}

void BattleUpgradeHandler::ReceiveRoundUpgradePicked(GameEvent /*e*/, const std::any& /*payload*/) {
    auto* board = GetComponent<ResultOwnerSystem::ResultOwnersContainer>();
    if (_upgradesConfig != nullptr && board != nullptr) {
        // A copy: applying a card may start work that offers again before this walk ends.
        const BattleUpgradesConfig::CardList picked = _upgradesConfig->GetAllUpgrades();
        for (const auto& card : picked) {
            if (card == nullptr) {
                continue;
            }
            // Each card has its own try, so one that throws is reported and the rest are still
            // applied.
            try {
                Apply(*card, *board);
            } catch (...) {
                engine::ReportUnobservedError(std::current_exception());
            }
        }
        // Cleared even when a card failed, so that card is not tried again. With no board the list
        // is left as it was.
        _upgradesConfig->ClearLastPickedList();
    }
    if (_eventBus != nullptr) {
        _eventBus->DispatchEvent(GameEvent::RoundUpgradeReceived);
    }
    if (board != nullptr) {
        StartTimers(*board);
    }
}

void BattleUpgradeHandler::Apply(const DiceUpgradeConfigBase& card,
                                 ResultOwnerSystem::ResultOwnersContainer& board) {
    // Without round data no die counts as present: a new-die card then spawns its die, and a side
    // card does nothing.
    const bool onBoard = _roundDataManager != nullptr && _roundDataManager->HasDice(card.DiceId);
    if (dynamic_cast<const DiceUpgradeNewDice*>(&card) != nullptr) {
        // A second card for a die already in the round data is dropped, so the die is not spawned
        // twice.
        if (onBoard) {
            return;
        }
        // Spawned before it is recorded: if the spawn throws, the round data does not list a die
        // the board lacks.
        board.SpawnOwner(card.DiceId);
        if (_roundDataManager != nullptr) {
            _roundDataManager->AddDice(card.DiceId);
        }
        board.TryDiceRequest(card.DiceId);
        StartTimers(board);
    } else if (const auto* side = dynamic_cast<const DiceUpgradeSide*>(&card)) {
        ResultOwnerSystem::ResultOwner* owner = onBoard ? board.GetOwner(card.DiceId) : nullptr;
        if (owner == nullptr || owner->GetCube() == nullptr) {
            return;
        }
        const auto& borders = owner->GetCube()->Borders();
        // All faces are checked before any count changes. If a card names faces 0 and 9 of a
        // six-sided die, face 9 throws here and face 0 gains nothing. The error ends this card
        // alone, since the caller catches it.
        for (const auto& [face, units] : side->Picked) {
            if (face < 0 || face >= static_cast<int>(borders.size()) ||
                !borders[static_cast<std::size_t>(face)]->ItemProperties()) {
                throw std::out_of_range("side card of die " + std::to_string(card.DiceId) + " names face " +
                                        std::to_string(face) + ", which the die does not have");
            }
        }
        for (const auto& [face, units] : side->Picked) {
            borders[static_cast<std::size_t>(face)]->ItemProperties()->AddCount(units);
        }
        // Called once per card, after all its faces have their new counts, however many faces it
        // names.
        owner->Upgrade();
    } else if (const auto* skill = dynamic_cast<const SkillUpgradeCardConfig*>(&card)) {
        _selectedSkillsManager->AddSkill(*skill);
    }
}

void BattleUpgradeHandler::StartTimers(ResultOwnerSystem::ResultOwnersContainer& board) {
    for (ResultOwnerSystem::ResultOwner* owner : board.GetResultOwners()) {
        if (owner != nullptr) {
            owner->StartTimer();
        }
    }
}

void BattleUpgradeHandler::Unsubscribe() {
    // The flag is set only after subscribing to a bus that is not null, so _eventBus can be used
    // here without a test. Repeated calls do nothing, which lets Construct and OnDestroy both call
    // this freely.
    if (_subscribed) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundUpgradePicked, this,
                                   &BattleUpgradeHandler::ReceiveRoundUpgradePicked);
        _subscribed = false;
    }
}

void BattleUpgradeHandler::OnDestroy() {
    Unsubscribe();
}

}  // namespace Velto::Runeclash
