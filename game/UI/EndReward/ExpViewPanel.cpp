/*
 * Keeps a row of currency counters in step with the game's events and tells callers which counter
 * stands for which currency. The services come in through injection, Start subscribes to the event
 * bus, and from then on events refresh or hide the counters, while OnShow switches on those of
 * owned dice. Counters are matched to die configurations by index, so the order of both lists
 * matters.
 */
#include "game/UI/EndReward/ExpViewPanel.h"

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/EndReward/CurrencyView.h"
#include "game/UI/EndReward/ExpView.h"
#include "game/UI/EndReward/FakeCurrencyView.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Runeclash::UI {

void ExpViewPanel::InjectFrom(engine::di::Container& container) {
    BasePanel::Construct(container.TryResolve<GlobalGameEventBus>());
    auto* dice = container.TryResolve<DiceConfigsController>();
    auto* save = container.TryResolve<Data::PlayerSave>();
    // A screen's test without the game's services keeps the counters as they are.
    if (dice != nullptr || save != nullptr) {
        // With just one of the two services present this still runs, and Construct throws naming
        // the other; a half-configured container fails at injection and not later in OnShow.
        Construct(dice, save);
    }
}

void ExpViewPanel::Construct(DiceConfigsController* diceConfigsController, Data::PlayerSave* playerSave) {
    if (diceConfigsController == nullptr) {
        throw engine::di::ArgumentNullException("diceConfigsController");
    }
    if (playerSave == nullptr) {
        throw engine::di::ArgumentNullException("playerSave");
    }
    _diceConfigsController = diceConfigsController;
    _playerSave = playerSave;
}

void ExpViewPanel::Start() {
    GlobalGameEventBus* bus = EventBus();
    if (bus == nullptr || _subscribedBus != nullptr) {
        return;
    }
    // The bus is remembered for two reasons: a second Start does not subscribe twice, and
    // Unsubscribe leaves the same bus that was joined, whatever EventBus() returns by then.
    _subscribedBus = bus;
    bus->SubscribeTo(GameEvent::DiceIdleUpgraded, this, &ExpViewPanel::OnRefresh);
    bus->SubscribeTo(GameEvent::RoundRequestRestart, this, &ExpViewPanel::OnRefresh);
    bus->SubscribeTo(GameEvent::RoundStarted, this, &ExpViewPanel::OnRoundStarted);
    bus->SubscribeTo(GameEvent::RoundReady, this, &ExpViewPanel::OnIgnored);
    bus->SubscribeTo(GameEvent::DiceUnlocked, this, &ExpViewPanel::OnIgnored);
}

void ExpViewPanel::OnDestroy() {
    Unsubscribe();
}

// Runs from OnDestroy and again from the destructor; clearing the pointer makes the second run do
// nothing. The list must mirror the one in Start, or the bus would keep a handler pointing at a
// destroyed panel.
void ExpViewPanel::Unsubscribe() {
    if (GlobalGameEventBus* bus = _subscribedBus) {
        bus->UnsubscribeFrom(GameEvent::DiceIdleUpgraded, this, &ExpViewPanel::OnRefresh);
        bus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this, &ExpViewPanel::OnRefresh);
        bus->UnsubscribeFrom(GameEvent::RoundStarted, this, &ExpViewPanel::OnRoundStarted);
        bus->UnsubscribeFrom(GameEvent::RoundReady, this, &ExpViewPanel::OnIgnored);
        bus->UnsubscribeFrom(GameEvent::DiceUnlocked, this, &ExpViewPanel::OnIgnored);
    }
    _subscribedBus = nullptr;
}

void ExpViewPanel::UpdateInfo() {
    for (const auto& view : _expViews) {
        if (CurrencyViewBase* v = view.Get(); v != nullptr && v->gameObject().activeSelf()) {
            v->UpdateInfo();
        }
    }
}

std::vector<ExpViewPanel::Target> ExpViewPanel::GetExpViewTargetsWithResourceType() const {
    std::vector<Target> targets;
    for (const auto& view : _expViews) {
        CurrencyViewBase* v = view.Get();
        if (v == nullptr) {
            continue;
        }
        if (auto* currency = dynamic_cast<CurrencyView*>(v)) {
            targets.emplace_back(v, currency->_typeResource);
        } else if (auto* all = dynamic_cast<FakeCurrencyView*>(v)) {
            if (_diceConfigsController == nullptr || _playerSave == nullptr) {
                continue;
            }
            for (const int id : all->GetAllIDs()) {
                if (_playerSave->HasDice(id)) {
                    if (auto config = _diceConfigsController->GetCurrentDiceConfigById(id)) {
                        targets.emplace_back(v, config->TypeResource());
                    }
                }
            }
        }
    }
    return targets;
}

engine::async::Task<> ExpViewPanel::OnShow() {
    if (_diceConfigsController == nullptr || _playerSave == nullptr) {
        return {};
    }
    const auto& configs = _diceConfigsController->DiceConfigsDatas();
    // Stops at the shorter list, so 3 counters and 5 configurations look at the first 3 only. A
    // die that is not owned is passed over without shifting the index, which keeps later counters
    // on their own dice.
    for (std::size_t i = 0; i < _expViews.size() && i < configs.size(); ++i) {
        CurrencyViewBase* view = _expViews[i].Get();
        if (view != nullptr && _playerSave->HasDice(configs[i].Id())) {
            view->gameObject().SetActive(true);
            view->Show();
        }
    }
    return {};
}

void ExpViewPanel::OnRefresh(GameEvent /*e*/, const std::any& /*payload*/) {
    UpdateInfo();
}

void ExpViewPanel::OnRoundStarted(GameEvent /*e*/, const std::any& /*payload*/) {
    for (const auto& view : _expViews) {
        // Unlike UpdateInfo, this does not ask whether the counter is switched on; Hide goes to
        // every counter that still exists.
        if (CurrencyViewBase* v = view.Get()) {
            v->Hide();
        }
    }
}

void ExpViewPanel::OnIgnored(GameEvent /*e*/, const std::any& /*payload*/) {}

}  // namespace Velto::Runeclash::UI
