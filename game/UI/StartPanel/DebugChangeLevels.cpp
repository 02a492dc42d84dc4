/*
 * Runs a debug level chooser and a currency button, both governed by one switch in the balance.
 * Injection collects the collaborators and destroys the object when the switch is off; Start fills
 * the chooser and attaches the listeners only when it is on. A choice is passed to the level and
 * the board, then a restart is requested and the start panel shown. The chooser is finally set
 * back from the save, which is the one source of what it displays.
 */
#include "game/UI/StartPanel/DebugChangeLevels.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/Level/Level.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Runeclash::UI {

// Each dependency is looked up with TryResolve, so one that is absent arrives as null and the
// methods below test for it before use. A missing balance counts as the switch being off.
void DebugChangeLevels::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<::Level>(), container.TryResolve<Data::PlayerSave>(),
              container.TryResolve<Data::GameBalance>(),
              container.TryResolve<::ResultOwnerSystem::ResultOwnersContainer>(),
              container.TryResolve<GlobalGameEventBus>(), container.TryResolve<DiceConfigsController>(),
              container.TryResolve<Velto_Runeclash::Skills::IResourceController>());
    // A tool for designers only: gone from the shipped game before anything can show or press it.
    if (_balance == nullptr || !_balance->DebugDropDownVisible) {
        engine::Object::Destroy(&gameObject());
    }
}

void DebugChangeLevels::Construct(::Level* level, Data::PlayerSave* playerSave, Data::GameBalance* balance,
                                  ::ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer,
                                  GlobalGameEventBus* eventBus, DiceConfigsController* diceConfigsController,
                                  Velto_Runeclash::Skills::IResourceController* resourceController) {
    _level = level;
    _playerSave = playerSave;
    _balance = balance;
    _resultOwnersContainer = resultOwnersContainer;
    _eventBus = eventBus;
    _diceConfigsController = diceConfigsController;
    _resourceController = resourceController;
}

void DebugChangeLevels::Start() {
    // Repeats the test made at injection, so an object already handed to Destroy, or one that was
    // never injected, fills no list and attaches no listener.
    if (_balance == nullptr || !_balance->DebugDropDownVisible) {
        return;
    }
    if (engine::ui::Dropdown* dropdown = _dropdown.Get()) {
        std::vector<std::string> options;
        // Labels count from 1 while the chooser's entries count from 0: with 12 levels the list
        // runs from "Level 1" to "Level 12", and picking "Level 5" calls ChooseLevel(4).
        for (std::size_t i = 1; i <= _balance->Levels.size(); ++i) {
            options.push_back("Level " + std::to_string(i));
        }
        dropdown->ClearOptions();
        dropdown->AddOptions(options);
        ShowSavedLevel();
        dropdown->onValueChanged().AddListener([this](int k) { ChooseLevel(k); });
    }
    if (engine::ui::Button* button = _getCurrencyButton.Get()) {
        button->onClick().AddListener([this] { GiveCurrency(); });
    }
}

void DebugChangeLevels::ShowSavedLevel() {
    if (engine::ui::Dropdown* dropdown = _dropdown.Get(); dropdown != nullptr && _playerSave != nullptr) {
        // Set without notifying, because a notification would run ChooseLevel, which ends by
        // calling this method again. The saved level is used directly as a 0-based entry.
        dropdown->SetValueWithoutNotify(_playerSave->GetCurrentLevel());
    }
}

// All four collaborators are needed, otherwise nothing is given. The gift is per die, not per
// currency: with _currency at 1000, two owned dice that share a currency add 2000 of it, and a die
// the player lacks adds none.
void DebugChangeLevels::GiveCurrency() {
    if (_balance == nullptr || _playerSave == nullptr || _resourceController == nullptr ||
        _diceConfigsController == nullptr) {
        return;
    }
    for (const auto& die : _balance->DiceIds) {
        if (!_playerSave->HasDice(die.Id)) {
            continue;
        }
        // A die without a configuration for this era has no currency to give.
        if (const auto config = _diceConfigsController->GetCurrentDiceConfigById(die.Id)) {
            _resourceController->Add(config->TypeResource(), _currency);
        }
    }
}

// The level and the board both receive k before the restart is dispatched. Each step has its own
// null test, so a missing collaborator skips that step and leaves the others running.
void DebugChangeLevels::ChooseLevel(int k) {
    if (_level != nullptr) {
        _level->ChangeDebugLevel(k);
    }
    if (_resultOwnersContainer != nullptr) {
        _resultOwnersContainer->SpawnDebugDices(k);
    }
    if (_eventBus != nullptr) {
        _eventBus->DispatchEvent(GameEvent::RoundRequestRestart);
    }
    if (StartPanel* panel = _startPanel.Get()) {
        panel->Show();
    }
    // Nothing above changes the level: the chooser never shows one that is not being played.
    ShowSavedLevel();
}

}  // namespace Velto::Runeclash::UI
