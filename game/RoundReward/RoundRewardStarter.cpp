/*
 * Runs the reward side of a battle start by resetting the manager and the currency list and then
 * choosing anew. The three services are checked once in the constructor and used unchecked
 * afterwards.
 */
#include "game/RoundReward/RoundRewardStarter.h"

#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::RoundReward {

RoundRewardStarter::RoundRewardStarter(RewardManager* rewardManager,
                                       SelectedCurrencyController* selectedCurrencyController,
                                       CurrencySelector* currencySelector)
    : _rewardManager(rewardManager),
      _selectedCurrencyController(selectedCurrencyController),
      _currencySelector(currencySelector) {
    if (rewardManager == nullptr) {
        throw engine::di::ArgumentNullException("rewardManager");
    }
    if (selectedCurrencyController == nullptr) {
        throw engine::di::ArgumentNullException("selectedCurrencyController");
    }
    if (currencySelector == nullptr) {
        throw engine::di::ArgumentNullException("currencySelector");
    }
}

void RoundRewardStarter::OnBattleStart() {
    _rewardManager->ResetValues();
    // Must come before Select: the list only appends currencies it does not hold, so last round's
    // picks would otherwise stay and keep their places.
    _selectedCurrencyController->ResetValues();
    _currencySelector->Select();
}

}  // namespace Velto::Velto_Runeclash::RoundReward
