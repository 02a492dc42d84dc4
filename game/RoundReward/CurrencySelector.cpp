/*
 * Works out which resource types a round can reward, from the player's level and the dice they
 * own. Select builds its list afresh on each call and also reports the types to the
 * selected-currency controller as it goes. The constructor refuses null collaborators, so Select
 * uses them without checks.
 */
#include "game/RoundReward/CurrencySelector.h"

#include <algorithm>

#include "engine/di/ArgumentNullException.h"
#include "game/Configs/Cube/DiceConfigsController.h"

namespace Velto::Velto_Runeclash::RoundReward {

CurrencySelector::CurrencySelector(SelectedCurrencyController* selectedCurrencyController,
                                   Runeclash::Data::GameBalance* gameBalance,
                                   Runeclash::Data::DiceManager* diceManager,
                                   DiceConfigsController* diceConfigsController,
                                   RoundRewardConfig* roundRewardConfig,
                                   Runeclash::Data::GeneralManager* generalManager)
    : _selectedCurrencyController(selectedCurrencyController),
      _gameBalance(gameBalance),
      _diceManager(diceManager),
      _diceConfigsController(diceConfigsController),
      _roundRewardConfig(roundRewardConfig),
      _generalManager(generalManager) {
    // Checked in parameter order, so with several nulls the exception names the first.
    if (selectedCurrencyController == nullptr) {
        throw engine::di::ArgumentNullException("selectedCurrencyController");
    }
    if (gameBalance == nullptr) {
        throw engine::di::ArgumentNullException("gameBalance");
    }
    if (diceManager == nullptr) {
        throw engine::di::ArgumentNullException("diceManager");
    }
    if (diceConfigsController == nullptr) {
        throw engine::di::ArgumentNullException("diceConfigsController");
    }
    if (roundRewardConfig == nullptr) {
        throw engine::di::ArgumentNullException("roundRewardConfig");
    }
    if (generalManager == nullptr) {
        throw engine::di::ArgumentNullException("generalManager");
    }
}

std::vector<Skills::TypeResource> CurrencySelector::Select() {
    std::vector<Skills::TypeResource> selected;
    const auto add = [&](Skills::TypeResource type) {
        // The returned list holds each type once, in order of first appearance, while the
        // controller is told every time. Two owned dice of one type give one entry and two Add
        // calls.
        if (std::find(selected.begin(), selected.end(), type) == selected.end()) {
            selected.push_back(type);
        }
        _selectedCurrencyController->Add(type);
    };
    // The start level itself counts: with a start level of 10, level 9 adds nothing and level 10
    // adds Rubin, ahead of the dice types.
    if (_generalManager->GetCurrentLevel() >= _roundRewardConfig->HardLevelDropStartLevel()) {
        add(Skills::TypeResource::Rubin);
    }
    for (const auto& die : _gameBalance->DiceIds) {
        if (!_diceManager->HasDice(die.Id)) {
            continue;
        }
        // An owned die with no current configuration adds nothing.
        if (const auto config = _diceConfigsController->GetCurrentDiceConfigById(die.Id)) {
            add(config->TypeResource());
        }
    }
    return selected;
}

}  // namespace Velto::Velto_Runeclash::RoundReward
