/*
 * Builds one DiceConfigsData for each balance die and hands out the configuration it has selected.
 * Init fills the list from the balance and the era indices; the constructor leaves it empty, so
 * lookups by id or index find nothing until then. SetCurrentDiceConfig repeats the selection for
 * one die id, while GetDiceConfigByType reads the balance directly.
 */
#include "game/Configs/Cube/DiceConfigsController.h"

#include <stdexcept>

#include "engine/di/ArgumentNullException.h"

namespace Velto {

DiceConfigsController::DiceConfigsController(
    Runeclash::Data::GameBalance* balance,
    Runeclash::Data::ThresholdEvolutionsManager* thresholdEvolutionsManager)
    : _balance(balance), _thresholdEvolutionsManager(thresholdEvolutionsManager) {
    if (_balance == nullptr) {
        throw engine::di::ArgumentNullException("balance");
    }
    if (_thresholdEvolutionsManager == nullptr) {
        throw engine::di::ArgumentNullException("thresholdEvolutionsManager");
    }
}

// Appends without clearing, so a second call would add every die again.
void DiceConfigsController::Init() {
    for (const auto& die : _balance->DiceIds) {
        DiceConfigsData data(die.Id,
                             _thresholdEvolutionsManager->GetIndexEnvironmentView(die.AvailableAfterLevel));
        for (const auto& config : die.DiceConfigs) {
            data.Add(config);
        }
        _diceConfigsDatas.push_back(std::move(data));
        // Searches the list by id, so it has to follow the push_back, and the selection needs the
        // configurations added above.
        SetCurrentDiceConfig(die.Id);
    }
}

void DiceConfigsController::SetCurrentDiceConfig(int diceId) {
    for (auto& data : _diceConfigsDatas) {
        if (data.Id() == diceId) {
            data.SetCurrentConfig(*_thresholdEvolutionsManager);
        }
    }
}

std::shared_ptr<Runeclash::Data::DiceConfig> DiceConfigsController::GetCurrentDiceConfigById(
    int diceId) const {
    for (const auto& data : _diceConfigsDatas) {
        if (data.Id() == diceId) {
            return data.GetCurrentConfig();
        }
    }
    return nullptr;
}

std::shared_ptr<Runeclash::Data::DiceConfig> DiceConfigsController::GetCurrentDiceConfigByIndex(
    int index) const {
    if (index < 0) {
        throw std::out_of_range("Dice index " + std::to_string(index) + " is negative");
    }
    if (index >= static_cast<int>(_diceConfigsDatas.size())) {
        return nullptr;
    }
    return _diceConfigsDatas[static_cast<std::size_t>(index)].GetCurrentConfig();
}

// The first die of the colour ends the search, even when its configuration list is empty and the
// result is null.
std::shared_ptr<Runeclash::Data::DiceConfig> DiceConfigsController::GetDiceConfigByType(
    Runeclash::Data::TypeDice typeDice) const {
    for (const auto& die : _balance->DiceIds) {
        if (die.TypeDice == typeDice) {
            return die.DiceConfigs.empty() ? nullptr : die.DiceConfigs.front();
        }
    }
    return nullptr;
}

}  // namespace Velto
