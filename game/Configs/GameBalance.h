#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Configs/DiceIdAndAvailableLevel.h"
#include "game/Configs/EnemyNameAndPrefab.h"
#include "game/Configs/GeneralMultiplierSpeedOnGame.h"
#include "game/Configs/Level/BattleExpLevelsConfig.h"
#include "game/Configs/Level/LevelBalanceData.h"
#include "game/Configs/Level/LevelVisualConfig.h"
#include "game/Configs/Level/PlayerTowerConfig.h"
#include "game/Configs/MonetizationConfig.h"
#include "game/Configs/RoundRewardConfig.h"
#include "game/Configs/SkillBuyConfig.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Configs/Units/UnitTemplateConfig.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildInfo.h"
#include "game/Skills/RandomSkillOrderConfig.h"
#include "game/Skills/SkillCollectionConfig.h"

namespace Velto::IAPShop {
class ShopConfig;
}

namespace Velto::Runeclash::Data {

// The root of the balance, bound once for the whole application. Loaded by BalanceLoader.
class GameBalance {
public:
    bool NextEnemyWaveOnTimer = true;  // the next wave also comes when the current wave's delay has passed
    std::shared_ptr<BattleExpLevelsConfig> BattleExpLevels;
    std::shared_ptr<PlayerTowerConfig> PlayerTower;
    std::vector<DiceIdAndAvailableLevel> DiceIds;  // every die, in screen order
    std::shared_ptr<Velto::BattleUpgradesConfig> BattleUpgrades;
    std::shared_ptr<Velto_Runeclash::RoundReward::RoundRewardConfig> RoundReward;
    std::shared_ptr<Velto_Runeclash::Skills::SkillBuyConfig> SkillBuyConfig;
    // The skill catalogue and how skills are drawn (bound in both scopes).
    std::shared_ptr<Velto_Runeclash::Skills::SkillCollectionConfig> SkillCollection;
    std::shared_ptr<Velto_Runeclash::Skills::RandomSkillOrderConfig> RandomSkillOrder;
    bool UseMonetization = true;  // run-time switch, never saved
    std::shared_ptr<Velto::MonetizationConfig> MonetizationConfig;
    std::shared_ptr<SoundsConfig> Sounds;
    std::shared_ptr<Utility::BuildInfo> Version;
    std::shared_ptr<LevelVisualConfig> Environment;
    std::vector<LevelBalanceData> Levels;
    // The shop's catalogue (assets/shop/catalogue.json); none when the balance was read without it.
    std::shared_ptr<Velto::IAPShop::ShopConfig> Shop;
    int OpenUpgradePanel = 2;            // level number (player level + 1)
    int OpenSpellBookPanel = 3;          // level number; also where free die level-ups start
    int OpenOtherButtonTargetRound = 4;  // level number
    bool DebugDropDownVisible = false;
    bool DebugGameSpeedSlider = false;
    bool DebugTutorialDisable = false;
    std::vector<GeneralMultiplierSpeedOnGame> MultiplierSpeedOnGame;  // in the speed button's order
    std::vector<EnemyNameAndPrefab> EnemyPrefabs;
    // The numbers of every unit template the dice and waves name (the builders make the objects).
    std::vector<UnitTemplateConfig> UnitTemplates;

    // Unchecked in spirit: an index past the list is the caller's error (throws std::out_of_range).
    float GetGeneralMultiplierSpeed(int index) const;
    // None when no template has that name.
    const UnitTemplateConfig* FindUnitTemplate(const std::string& name) const;
    // None when no enemy has that name.
    const EnemyNameAndPrefab* FindEnemy(const std::string& name) const;
};

}  // namespace Velto::Runeclash::Data
