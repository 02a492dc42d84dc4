/*
 * Chooses a tutorial from the saved level and step, starts it and records its end. Init takes the
 * tutorials in TutorialType order, subscribes to restart requests and runs the first Check; later
 * restart requests run Check again. A started tutorial reports back through its ended event to
 * OnTutorialEnded, which moves _currentStep and the save, and the next Choose reads that step.
 * Injection has to come before Init, because BuildTutorials passes the injected pointers to the
 * tutorials and Init reads the saved step once.
 */
#include "game/Tutorial/TutorialManagersController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/di/Container.h"
#include "game/Configs/GameBalance.h"
#include "game/CoreTutorial/TutorialManager.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Tutorial/FirstTutorialBattle.h"
#include "game/Tutorial/ShopPanelTutorial.h"
#include "game/Tutorial/SpellBookTutorial.h"
#include "game/Tutorial/UpgradePanelTutorial.h"
#include "game/UI/CardsPanel/Card.h"
#include "game/UI/UIHandler.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto {

void TutorialManagersController::InjectFrom(engine::di::Container& container) {
    Cunstruct(container.TryResolve<GlobalGameEventBus>(), container.TryResolve<Runeclash::Data::PlayerSave>(),
              container.TryResolve<Runeclash::Data::GameBalance>(), container.TryResolve<RoundDataManager>(),
              nullptr, container.TryResolve<Velto_Runeclash::Skills::ResourceController>());
}

void TutorialManagersController::Cunstruct(GlobalGameEventBus* eventBus,
                                           Runeclash::Data::PlayerSave* playerSave,
                                           Runeclash::Data::GameBalance* balance,
                                           RoundDataManager* dataManager, Runeclash::UI::UIHandler* uIHandler,
                                           Velto_Runeclash::Skills::ResourceController* resourceController) {
    _eventBus = eventBus;
    _playerSave = playerSave;
    _balance = balance;
    _dataManager = dataManager;
    // InjectFrom passes null here, so a shell that is already set stays; Init then takes its own
    // argument only when there is still none.
    if (uIHandler != nullptr) {
        _uIHandler = uIHandler;
    }
    _resourceController = resourceController;
}

void TutorialManagersController::Init(Runeclash::UI::UIHandler* shell) {
    if (shell != nullptr && _uIHandler.Get() == nullptr) {
        _uIHandler = shell;
    }
    // Tested before BuildTutorials, which clears _tutorials and would destroy tutorials that may
    // be running.
    if (_initialized) {
        throw std::logic_error("TutorialManagersController::Init: already initialised");
    }
    BuildTutorials();
    // The built list is moved into the other overload's parameter and comes back into _tutorials
    // there, so built and given tutorials share one path.
    Init(std::move(_tutorials));
}

void TutorialManagersController::Init(std::vector<std::unique_ptr<ITutorial>> tutorials) {
    if (_initialized) {
        throw std::logic_error("TutorialManagersController::Init: already initialised");
    }
    _initialized = true;
    // A saved step outside the four tutorials reads as the nearest one.
    const int saved = _playerSave != nullptr ? _playerSave->GetCurrentStepTutorial() : 0;
    _currentStep = std::clamp(saved, 0, kTutorialCount);
    _tutorials = std::move(tutorials);
    // A shorter list is padded with null entries, which Check and OnDestroy skip; a longer one is
    // cut to kTutorialCount.
    _tutorials.resize(kTutorialCount);
    _endedSubscribed.assign(_tutorials.size(), false);
    Subscribe();
    Check();
}

void TutorialManagersController::BuildTutorials() {
    using namespace Runeclash::UI;
    _tutorials.clear();
    UIHandler* shell = _uIHandler.Get();
    Card* firstCard = !_cards.empty() ? _cards[0].Get() : nullptr;
    // The order of the push_back calls must match TutorialType: Check uses the enum value as the
    // index, and the saved number is that index + 1.
    _tutorials.push_back(std::make_unique<FirstTutorialBattle>(
        _tutorialManagerForFistBattle.Get(), firstCard, _cardsPanel.Get(), _settingsButtonWidget.Get()));
    _tutorials.push_back(std::make_unique<UpgradePanelTutorial>(
        _tutorialManagerForUpgradePanel.Get(), _panelSwitcher.Get(), shell, _settingsButtonWidget.Get(),
        _eventBus, std::array<WeaponButton*, 2>{_weaponButtons[0].Get(), _weaponButtons[1].Get()}));
    std::array<CoreTutorial::TutorialManager*, 4> book{};
    for (std::size_t i = 0; i < book.size(); ++i) {
        book[i] = _tutorialManagersForSpellBook[i].Get();
    }
    std::vector<Card*> cards;
    for (const auto& card : _cards) {
        cards.push_back(card.Get());
    }
    _tutorials.push_back(std::make_unique<SpellBookTutorial>(
        book, shell, _panelSwitcher.Get(), _settingsButtonWidget.Get(), _buyRandomSpellButton.Get(), cards,
        _balance, _dataManager, _cardsPanel.Get(), _eventBus));
    _tutorials.push_back(
        std::make_unique<ShopPanelTutorial>(_tutorialManagerForShopPanel.Get(), _panelSwitcher.Get(),
                                            _settingsButtonWidget.Get(), shell, _shopScreen));
}

void TutorialManagersController::Subscribe() {
    if (_eventBus != nullptr && !_subscribed) {
        _eventBus->SubscribeTo(GameEvent::RoundRequestRestart, this,
                               &TutorialManagersController::OnRoundRequestRestart);
        _subscribed = true;
    }
}

std::optional<TutorialType> TutorialManagersController::Choose(int savedLevel, int currentStep,
                                                               const Runeclash::Data::GameBalance& balance) {
    // With savedLevel 0 and currentStep 0, n is 1 and the first battle is chosen; once the step is
    // 1, the test 1 >= 1 gives none.
    const int n = savedLevel + 1;
    if (currentStep >= n) {
        return std::nullopt;
    }
    // Comes before the opening levels, so the first battle wins even if one of them is 1. Among
    // the later tests, equal opening levels go to the earlier one.
    if (savedLevel == 0) {
        return TutorialType::FirstBattle;
    }
    if (n == balance.OpenUpgradePanel) {
        return TutorialType::UpgradePanel;
    }
    if (n == balance.OpenSpellBookPanel) {
        return TutorialType::SpeelBook;
    }
    if (n == balance.OpenOtherButtonTargetRound) {
        return TutorialType::ShopPanel;
    }
    return std::nullopt;
}

void TutorialManagersController::Check() {
    // Stands in when no balance was injected, so the opening levels and the debug switch always
    // have values.
    static const Runeclash::Data::GameBalance kDefaults;
    const Runeclash::Data::GameBalance& balance = _balance != nullptr ? *_balance : kDefaults;
    if (balance.DebugTutorialDisable) {
        return;
    }
    const int savedLevel = _playerSave != nullptr ? _playerSave->GetCurrentLevel() : 0;
    const std::optional<TutorialType> type = Choose(savedLevel, _currentStep, balance);
    if (!type) {
        return;
    }
    const auto index = static_cast<std::size_t>(*type);
    ITutorial* tutorial = index < _tutorials.size() ? _tutorials[index].get() : nullptr;
    // CanStart is asked before anything is released, so a choice that can't start leaves a running
    // tutorial as it is. The next restart request asks again.
    if (tutorial == nullptr || !tutorial->CanStart()) {
        return;
    }
    // One tutorial at a time: one still running first lets go of what it holds.
    for (const auto& other : _tutorials) {
        // The loop includes the chosen tutorial itself: if it is still running, its wait and locks
        // are dropped before it starts afresh.
        if (other != nullptr && other->IsRunning()) {
            other->ReleaseAll();
        }
    }
    // The handler stays on the event across restarts, so each slot subscribes once; a second Add
    // would call OnTutorialEnded twice for one end. The spell book, index 2, reports number 3.
    if (!_endedSubscribed[index]) {
        const int number = static_cast<int>(index) + 1;
        tutorial->TutorialEnded().Add([this, number] { OnTutorialEnded(number); });
        _endedSubscribed[index] = true;
    }
    tutorial->StartTutorial();
}

// Runs at the tutorial's save point, which can come while it is still running. The step in memory
// changes even without a save, so later checks in this session still see it.
void TutorialManagersController::OnTutorialEnded(int number) {
    _currentStep = number;
    if (_playerSave != nullptr) {
        _playerSave->SetTutorialStep(number);
    }
}

void TutorialManagersController::OnRoundRequestRestart(GameEvent /*e*/, const std::any& /*payload*/) {
    Check();
}

ITutorial* TutorialManagersController::Tutorial(TutorialType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < _tutorials.size() ? _tutorials[index].get() : nullptr;
}

void TutorialManagersController::OnDestroy() {
    if (_eventBus != nullptr && _subscribed) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this,
                                   &TutorialManagersController::OnRoundRequestRestart);
    }
    _subscribed = false;
    // The waits hold subscriptions on the bus and on UI components, so they are dropped here.
    // Detach doesn't call Release, so no locks are changed at this point. The cast is needed
    // because Init accepts any ITutorial, and one not built on TutorialBase has no Detach.
    for (const auto& tutorial : _tutorials) {
        if (auto* base = dynamic_cast<TutorialBase*>(tutorial.get())) {
            base->Detach();
        }
    }
}

}  // namespace Velto
