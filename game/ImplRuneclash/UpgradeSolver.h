#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/di/Args.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Configs/Upgrades/TypeTriggerUpgrade.h"
#include "game/ImplRuneclash/LotteryItem.h"

class RoundDataManager;
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}
namespace Velto {
class DiceConfigsController;
class DiceUpgradeSide;
class GlobalGameEventBus;
}  // namespace Velto
namespace Velto::Runeclash::Data {
class PlayerSave;
}
namespace Velto::Velto_Runeclash::Skills {
class ISkill;
class OpenSkillManager;
class SelectedSkillsManager;
}  // namespace Velto::Velto_Runeclash::Skills

namespace Velto::Runeclash {

// Builds the upgrade offers of a round: new-die cards, side cards that add units to faces of a die on the
// board, and skill cards. Every card is a fresh copy of a template of the battle upgrades. Bound in the game
// scene: it holds the scene's board, dice configurations and skills.
//
//   auto offer = solver.GetUpgrades(TypeTriggerUpgrade::Classic, 3);   // three cards in display order
//   solver.RefreshLastPicked({offer[1]});                               // the player took the second
//
// The virtual operations let a screen's test offer cards of its own.
class UpgradeSolver {
public:
    using CardList = BattleUpgradesConfig::CardList;
    using Inject = engine::di::Args<GlobalGameEventBus*, Velto_Runeclash::Skills::OpenSkillManager*,
                                    Velto_Runeclash::Skills::SelectedSkillsManager*, BattleUpgradesConfig*,
                                    RoundDataManager*, Data::PlayerSave*,
                                    ResultOwnerSystem::ResultOwnersContainer*, DiceConfigsController*>;

    // Collaborators are taken unchecked.
    UpgradeSolver(GlobalGameEventBus* eventBus, Velto_Runeclash::Skills::OpenSkillManager* openSkillManager,
                  Velto_Runeclash::Skills::SelectedSkillsManager* selectedSkillsManager,
                  BattleUpgradesConfig* upgradesConfig, RoundDataManager* roundDataManager,
                  Data::PlayerSave* playerSave, ResultOwnerSystem::ResultOwnersContainer* board,
                  DiceConfigsController* diceConfigsController);
    virtual ~UpgradeSolver() = default;

    // The offer of that kind for `count` card slots, in display order; it is also appended to the cards
    // built this run. Cube: new-die cards for up to `count` distinct owned dice off the board (none when the
    // board is full). Classic: `count` cards drawn by kind, at most one new-die and one skill card. Special:
    // side, skill, side when a skill may be offered, else `count` side cards. On an empty board every kind
    // gives the Cube offer. Kinds other than Classic, Cube and Special raise std::out_of_range naming
    // "typeUpgrade".
    virtual CardList GetUpgrades(TypeTriggerUpgrade typeUpgrade, int count);
    // The picked cards replace the cards built so far, in the given order.
    virtual void RefreshLastPicked(const CardList& picked);

private:
    using SkillList = std::vector<std::shared_ptr<Velto_Runeclash::Skills::ISkill>>;

    static constexpr int _maxUp = 6;
    static constexpr int _minUp = 2;
    static constexpr int kMaxRedraws = 5;

    // The point budget of every die on the board, into _cubePoints.
    void CalculateAvailablePointsDiffCube();
    CardList TriggerClassicUpgrade(int count);
    CardList TriggerSpecialUpgrade(int count);
    // The card kinds of `count` draws with their tallies, in the order each kind was first drawn.
    std::vector<std::pair<TypeTriggerUpgrade, int>> CreateRequestForUpgrades(std::vector<LotteryItem> lottery,
                                                                             int count);
    void CreateCubeUpgrades(int count, CardList& offer);
    void CreateSkillUpgrades(int count, SkillList possible, CardList& offer);
    void CreateSideUpgrades(int count, CardList& offer);
    // Fills and values the card with its die's budget.
    void FillAndValue(DiceUpgradeSide& card);
    // Re-draws the card's die while its value equals an accepted card's, at most kMaxRedraws times.
    void ResolveEquals(DiceUpgradeSide& card, const std::vector<const DiceUpgradeSide*>& accepted);
    void CalculateUniqValueUpgrade(DiceUpgradeSide& card) const;
    // The open skills that may be offered now, in opening order.
    SkillList FilterPossibleSkills() const;
    // Whether a selected skill has the skill's category and trigger.
    bool CheckTriggerEquals(const Velto_Runeclash::Skills::ISkill& skill) const;
    std::vector<int> AvailableDiceIds() const;
    std::vector<int> BoardDiceIds() const;
    int DiceLevel(int diceId) const;
    // A fresh copy of the template of that kind; a missing template raises std::logic_error.
    std::shared_ptr<DiceUpgradeConfigBase> CopyTemplate(TypeTriggerUpgrade type) const;

    GlobalGameEventBus* _eventBus;
    Velto_Runeclash::Skills::OpenSkillManager* _openSkillManager;
    Velto_Runeclash::Skills::SelectedSkillsManager* _selectedSkillsManager;
    BattleUpgradesConfig* _upgradesConfig;
    RoundDataManager* _roundDataManager;
    Data::PlayerSave* _playerSave;
    ResultOwnerSystem::ResultOwnersContainer* _board;
    DiceConfigsController* _diceConfigsController;
    std::map<int, int> _cubePoints;  // die id -> that die's point budget for the offer being built
};

}  // namespace Velto::Runeclash
