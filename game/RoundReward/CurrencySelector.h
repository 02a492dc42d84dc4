#pragma once

#include <vector>

#include "engine/di/Args.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/RoundRewardConfig.h"
#include "game/Data/DiceManager.h"
#include "game/Data/GeneralManager.h"
#include "game/RoundReward/SelectedCurrencyController.h"
#include "game/Skills/Currency/TypeResource.h"

namespace Velto {
class DiceConfigsController;
}

namespace Velto::Velto_Runeclash::RoundReward {

// Chooses, at battle start, the currencies the round can pay: gems first once the player level has reached
// the config's HardLevelDropStartLevel, then the currency of each owned die's current-era configuration in
// the balance's dice order.
class CurrencySelector {
public:
    using Inject = engine::di::Args<SelectedCurrencyController*, Runeclash::Data::GameBalance*,
                                    Runeclash::Data::DiceManager*, DiceConfigsController*, RoundRewardConfig*,
                                    Runeclash::Data::GeneralManager*>;

    // Throws ArgumentNullException naming "selectedCurrencyController", "gameBalance", "diceManager",
    // "diceConfigsController", "roundRewardConfig" or "generalManager" (checked in that order).
    CurrencySelector(SelectedCurrencyController* selectedCurrencyController,
                     Runeclash::Data::GameBalance* gameBalance, Runeclash::Data::DiceManager* diceManager,
                     DiceConfigsController* diceConfigsController, RoundRewardConfig* roundRewardConfig,
                     Runeclash::Data::GeneralManager* generalManager);

    // The chosen currencies in order (a currency once); each is added to the selected list too. A die
    // without a current configuration adds nothing.
    std::vector<Skills::TypeResource> Select();

private:
    SelectedCurrencyController* _selectedCurrencyController;
    Runeclash::Data::GameBalance* _gameBalance;
    Runeclash::Data::DiceManager* _diceManager;
    DiceConfigsController* _diceConfigsController;
    RoundRewardConfig* _roundRewardConfig;
    Runeclash::Data::GeneralManager* _generalManager;
};

}  // namespace Velto::Velto_Runeclash::RoundReward
