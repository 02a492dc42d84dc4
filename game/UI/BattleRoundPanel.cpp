#include "game/UI/BattleRoundPanel.h"

#include "engine/di/Container.h"
#include "game/Data/RoundDataManager.h"
#include "game/UI/CardsPanel/CardsPanel.h"

namespace Velto::Runeclash::UI {

void BattleRoundPanel::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void BattleRoundPanel::Construct(RoundDataManager* roundDataManager) {
    Unsubscribe();
    _roundDataManager = roundDataManager;
    if (_roundDataManager != nullptr) {
        _upgradeReachedHandler = _roundDataManager->UpgradeReached.Add(
            [this](Velto::TypeTriggerUpgrade type) { OnUpgradeReached(type); });
    }
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->SubscribeTo(Velto::GameEvent::RoundUpgradeReceived, this,
                         &BattleRoundPanel::OnRoundUpgradeReceived);
    }
    _subscribed = true;
}

BattleRoundPanel::~BattleRoundPanel() {
    Unsubscribe();
}

void BattleRoundPanel::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (_roundDataManager != nullptr) {
        _roundDataManager->UpgradeReached.Remove(_upgradeReachedHandler);
    }
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->UnsubscribeFrom(Velto::GameEvent::RoundUpgradeReceived, this,
                             &BattleRoundPanel::OnRoundUpgradeReceived);
    }
}

void BattleRoundPanel::OnUpgradeReached(Velto::TypeTriggerUpgrade type) {
    // Paused first: an offer with nothing to pick is answered at once, inside the show, and its resume must
    // come after this pause.
    if (_roundDataManager != nullptr) {
        _roundDataManager->SetPauseRound(true);
    }
    CardsPanel* cards = _cardsPanel.Get();
    if (cards == nullptr) {
        return;
    }
    const engine::Ref<CardsPanel> ref(cards);
    cards->Show([ref, type] {
        if (CardsPanel* shown = ref.Get()) {
            shown->ShowCards(type, true);
        }
    });
}

void BattleRoundPanel::OnRoundUpgradeReceived(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    if (CardsPanel* cards = _cardsPanel.Get()) {
        cards->Hide();
    }
    if (_roundDataManager != nullptr) {
        _roundDataManager->SetPauseRound(false);
    }
}

}  // namespace Velto::Runeclash::UI
