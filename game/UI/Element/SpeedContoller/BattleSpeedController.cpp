/*
 * Holds the index of the chosen battle speed and turns it into a factor from the balance. Awake
 * loads the index from the save, OnEnable announces its factor, and ClickSpeedUp advances,
 * announces and saves it. Injection must come before Awake, which otherwise finds neither save nor
 * choices and falls back to index 0.
 */
#include "game/UI/Element/SpeedContoller/BattleSpeedController.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedButton.h"
#include "game/Utils/GlobalGameEventBus.h"

void BattleSpeedController::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void BattleSpeedController::Inject(Velto::Runeclash::Data::GameBalance* gameBalance,
                                   Velto::GlobalGameEventBus* eventBus,
                                   Velto::Runeclash::Data::PlayerSave* playerSave) {
    _gameBalance = gameBalance;
    _eventBus = eventBus;
    _playerSave = playerSave;
}

void BattleSpeedController::Awake() {
    _battleSpeedButton = GetComponentInChildren<BattleSpeedButton>(true);
    _indexSpeedMultiplier = _playerSave != nullptr ? _playerSave->GetCurrentIndexSpeedMultiplier() : 0;
    // A save from a balance with more choices must not point past the list.
    if (_indexSpeedMultiplier < 0 || _indexSpeedMultiplier >= ChoiceCount()) {
        // Only the value in memory is reset; the save keeps the old index until the next click.
        _indexSpeedMultiplier = 0;
    }
}

void BattleSpeedController::OnEnable() {
    if (_battleSpeedButton) {
        _battleSpeedButton->gameObject().SetActive(true);
    }
    for (engine::GameObject* object : _rewardSpeedObject) {
        if (object != nullptr) {
            object->SetActive(false);
        }
    }
    Publish();
}

void BattleSpeedController::ClickSpeedUp() {
    const int count = ChoiceCount();
    // With three choices the index runs 0, 1, 2, 0; with no choices it stays 0.
    _indexSpeedMultiplier =
        (count == 0 || _indexSpeedMultiplier >= count - 1) ? 0 : _indexSpeedMultiplier + 1;
    Publish();
    if (_playerSave != nullptr) {
        _playerSave->SetCurrentIndexSpeedMultiplier(_indexSpeedMultiplier);
    }
}

float BattleSpeedController::CurrentMultiplier() const {
    if (ChoiceCount() == 0) {
        return 1.0f;
    }
    return _gameBalance->GetGeneralMultiplierSpeed(_indexSpeedMultiplier);
}

int BattleSpeedController::ChoiceCount() const {
    // A missing balance counts as an empty list, so CurrentMultiplier returns before it would use
    // the null pointer.
    return _gameBalance != nullptr ? static_cast<int>(_gameBalance->MultiplierSpeedOnGame.size()) : 0;
}

void BattleSpeedController::Publish() const {
    if (_eventBus != nullptr) {
        // The payload is a float inside std::any, so a listener has to cast it to exactly float.
        _eventBus->DispatchEvent(Velto::GameEvent::RoundTimeSpeedReceived, std::any(CurrentMultiplier()));
    }
}
