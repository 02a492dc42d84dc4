#pragma once

#include <memory>
#include <vector>

#include "engine/di/Args.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Cube/DiceConfigsData.h"
#include "game/Configs/Cube/TypeDice.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/ThresholdEvolutionsManager.h"

namespace Velto {

// Which configuration of each die applies in the current era. Filled once by Init.
class DiceConfigsController {
public:
    using Inject =
        engine::di::Args<Runeclash::Data::GameBalance*, Runeclash::Data::ThresholdEvolutionsManager*>;

    // Throws ArgumentNullException naming "balance" or "thresholdEvolutionsManager".
    DiceConfigsController(Runeclash::Data::GameBalance* balance,
                          Runeclash::Data::ThresholdEvolutionsManager* thresholdEvolutionsManager);

    // One DiceConfigsData per balance die, in balance order, each on its current era's configuration.
    void Init();
    void SetCurrentDiceConfig(int diceId);

    // None when no die has that id.
    std::shared_ptr<Runeclash::Data::DiceConfig> GetCurrentDiceConfigById(int diceId) const;
    // None past the end; a negative index is the caller's error (std::out_of_range).
    std::shared_ptr<Runeclash::Data::DiceConfig> GetCurrentDiceConfigByIndex(int index) const;
    // The first-era configuration of the first die of that colour, whatever the era; none without one.
    std::shared_ptr<Runeclash::Data::DiceConfig> GetDiceConfigByType(
        Runeclash::Data::TypeDice typeDice) const;

    std::vector<DiceConfigsData>& DiceConfigsDatas() { return _diceConfigsDatas; }
    const std::vector<DiceConfigsData>& DiceConfigsDatas() const { return _diceConfigsDatas; }

private:
    Runeclash::Data::GameBalance* _balance;
    Runeclash::Data::ThresholdEvolutionsManager* _thresholdEvolutionsManager;
    std::vector<DiceConfigsData> _diceConfigsDatas;
};

}  // namespace Velto
