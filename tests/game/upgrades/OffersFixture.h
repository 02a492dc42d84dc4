#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Configs/Upgrades/DiceUpgradeNewDice.h"
#include "game/Configs/Upgrades/DiceUpgradeSide.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/ImplRuneclash/DiceUpgradePicker.h"
#include "game/ImplRuneclash/UpgradeSolver.h"
#include "game/ResultOwnerSystem/Cube/Border.h"
#include "game/ResultOwnerSystem/Cube/Cube.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "support/StubSkill.h"
#include "tests/game/players/PlayersFixture.h"

namespace offers_test {

using Velto::BattleUpgradesConfig;
using Velto::DiceUpgradeConfigBase;
using Velto::DiceUpgradeNewDice;
using Velto::DiceUpgradeSide;
using Velto::SkillUpgradeCardConfig;
using Velto::TypeTriggerUpgrade;
using Velto::UpgradeType;
using Velto::Runeclash::UpgradeSolver;
using Velto::Velto_Runeclash::Skills::SkillCategoryType;
using Velto::Velto_Runeclash::Skills::SkillTriggerType;
using Velto::Velto_Runeclash::Skills::SkillType;
using CardList = BattleUpgradesConfig::CardList;

// A skill of a given type, trigger and category that does nothing to units.
class OfferSkill final : public testing_support::StubSkill {
public:
    OfferSkill(SkillType type, SkillCategoryType category,
               SkillTriggerType trigger = SkillTriggerType::OnAttack)
        : StubSkill(type, trigger, category) {}
};

// The real game scene on the first level with its battle running (the one wave waits 300 s); the player owns
// the dice a test names and none is on the board until the test places it. Dice of the shipped balance: 1
// blue, 2 green, 3 purple, 4 yellow, 5 teal.
class OffersFixture : public players_test::PlayersFixture {
protected:
    void SetUp() override {
        BootBattle(Balance());
        // The round's opening offer was made at boot; each test builds its own.
        Upgrades().ClearLastPickedList();
    }

    // The balance to boot with.
    virtual std::shared_ptr<Velto::Runeclash::Data::GameBalance> Balance() {
        return BalanceWithWaves(Waves(1, 300.0f));
    }

    void Own(std::initializer_list<int> ids) {
        for (int id : ids) {
            Profile().AddDice(id);
        }
    }
    // Owned and on the board, landed.
    void OnBoard(std::initializer_list<int> ids) {
        for (int id : ids) {
            Profile().AddDice(id);
            PlaceDie(id);
        }
        StepSeconds(1.1f);
    }

    UpgradeSolver& Solver() { return SceneService<UpgradeSolver>(); }
    BattleUpgradesConfig& Upgrades() { return Project<BattleUpgradesConfig>(); }
    Velto::Velto_Runeclash::Skills::OpenSkillManager& OpenSkills() {
        return SceneService<Velto::Velto_Runeclash::Skills::OpenSkillManager>();
    }
    Velto::Velto_Runeclash::Skills::SelectedSkillsManager& Selected() {
        return SceneService<Velto::Velto_Runeclash::Skills::SelectedSkillsManager>();
    }
    std::shared_ptr<Velto::Runeclash::Data::DiceConfig> DieConfig(int id) {
        return SceneService<Velto::DiceConfigsController>().GetCurrentDiceConfigById(id);
    }

    static std::vector<UpgradeType> Kinds(const CardList& offer) {
        std::vector<UpgradeType> kinds;
        for (const auto& card : offer) {
            kinds.push_back(card->UpgradeType);
        }
        return kinds;
    }
    static int CardsOf(const CardList& offer, UpgradeType kind) {
        return static_cast<int>(std::count_if(
            offer.begin(), offer.end(), [kind](const auto& card) { return card->UpgradeType == kind; }));
    }

    // The units the board die spawns on that face (its border's count).
    int FaceCount(int diceId, int face) { return Board().GetSpawnCount(diceId, face); }
    void AddToFace(int diceId, int face, int units) {
        Board()
            .GetOwner(diceId)
            ->GetCube()
            ->Borders()[static_cast<std::size_t>(face)]
            ->ItemProperties()
            ->AddCount(units);
    }
};

}  // namespace offers_test
