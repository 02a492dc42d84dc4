#pragma once

#include "engine/di/Args.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/Cube/DiceConfigsData.h"
#include "game/Data/DiceManager.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/Skills/Currency/IResourceController.h"

namespace Velto {

// What entering a new era does to the owned dice: level 1, no colour experience, the new era's faces.
class DiceLvlReseter {
public:
    using Inject =
        engine::di::Args<DiceConfigsController*, Velto_Runeclash::Skills::IResourceController*,
                         Runeclash::Data::DiceManager*, Runeclash::Data::ThresholdEvolutionsManager*>;

    // Throws ArgumentNullException naming the missing collaborator.
    DiceLvlReseter(DiceConfigsController* diceConfigsController,
                   Velto_Runeclash::Skills::IResourceController* resourceController,
                   Runeclash::Data::DiceManager* diceManager,
                   Runeclash::Data::ThresholdEvolutionsManager* thresholdEvolutionsManager);

    // Called by the level's win sequence when the won level moved the player into another era.
    void UpdateEvolutionAllDice();
    void ResetLevelUpgradeCube(DiceConfigsData& data);

private:
    DiceConfigsController* _diceConfigsController;
    Velto_Runeclash::Skills::IResourceController* _resourceController;
    Runeclash::Data::DiceManager* _diceManager;
    Runeclash::Data::ThresholdEvolutionsManager* _thresholdEvolutionsManager;
};

}  // namespace Velto
