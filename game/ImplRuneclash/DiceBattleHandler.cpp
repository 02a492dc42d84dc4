/*
 * Waits for the end of a round and then deactivates the owners of the board found on the same
 * object. Construct must supply the bus before Awake runs, because Awake is where the subscription
 * is made.
 */
#include "game/ImplRuneclash/DiceBattleHandler.h"

#include "engine/di/Container.h"

#include "engine/core/GameObject.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Runeclash {

void DiceBattleHandler::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void DiceBattleHandler::Construct(GlobalGameEventBus* eventBus) {
    _eventBus = eventBus;
}

void DiceBattleHandler::Awake() {
    _board = GetComponent<ResultOwnerSystem::ResultOwnersContainer>();
    if (_eventBus != nullptr && !_subscribed) {
        _eventBus->SubscribeTo(GameEvent::RoundEnded, this, &DiceBattleHandler::OnRoundEnded);
        _subscribed = true;
    }
}

void DiceBattleHandler::OnRoundEnded(GameEvent /*e*/, const std::any& /*payload*/) {
    if (_board != nullptr) {
        _board->DeactivateOwners();
    }
}

void DiceBattleHandler::OnDestroy() {
    // The flag is set only after the bus was found non-null, so it guards the pointer as well as a
    // second unsubscribe.
    if (_subscribed) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundEnded, this, &DiceBattleHandler::OnRoundEnded);
        _subscribed = false;
    }
}

}  // namespace Velto::Runeclash
