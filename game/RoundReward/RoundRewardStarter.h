#pragma once

#include "engine/di/Args.h"
#include "game/RoundReward/CurrencySelector.h"
#include "game/RoundReward/RewardManager.h"
#include "game/RoundReward/SelectedCurrencyController.h"

namespace Velto::Velto_Runeclash::RoundReward {

// The rewards' part of a battle start: the last round's rewards are dropped (only once the end screens
// prepared them) and the currencies this round can pay are chosen afresh.
class RoundRewardStarter {
public:
    using Inject = engine::di::Args<RewardManager*, SelectedCurrencyController*, CurrencySelector*>;

    // Throws ArgumentNullException naming "rewardManager", "selectedCurrencyController" or
    // "currencySelector".
    RoundRewardStarter(RewardManager* rewardManager, SelectedCurrencyController* selectedCurrencyController,
                       CurrencySelector* currencySelector);

    void OnBattleStart();

private:
    RewardManager* _rewardManager;
    SelectedCurrencyController* _selectedCurrencyController;
    CurrencySelector* _currencySelector;
};

}  // namespace Velto::Velto_Runeclash::RoundReward
