/*
 * Builds the upgrade cards offered to the player. GetUpgrades first rolls a point budget for each
 * die on the board, then fills the offer with new-die, skill and side cards according to the
 * trigger, and records it in the battle upgrades. Side cards spend those budgets through
 * DiceUpgradePicker and are redrawn when their value equals that of an earlier side card. The
 * budgets in _cubePoints are shared state that is valid for one offer, so they must be rolled
 * before any side card is filled.
 */
#include "game/ImplRuneclash/UpgradeSolver.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/Upgrades/DiceUpgradeSide.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/ImplRuneclash/DiceUpgradePicker.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillCategoryTypeEqualDiceType.h"

namespace Velto::Runeclash {

namespace {

using Velto_Runeclash::Skills::ISkill;
using Velto_Runeclash::Skills::SkillCategoryType;
using Velto_Runeclash::Skills::SkillCategoryTypeEqualDiceType;

// Upper start for the search for a die's lowest unit cost.
constexpr int kNoCost = 10000;

engine::Random& Rand() {
    return engine::World::Current().GetRandom();
}

// A uniform element of a list that is not empty.
int DrawFrom(const std::vector<int>& ids) {
    return ids[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(ids.size())))];
}

const char* KindName(TypeTriggerUpgrade type) {
    switch (type) {
        case TypeTriggerUpgrade::Classic:
            return "Classic";
        case TypeTriggerUpgrade::Cube:
            return "Cube";
        case TypeTriggerUpgrade::Special:
            return "Special";
        case TypeTriggerUpgrade::Skills:
            return "Skills";
        case TypeTriggerUpgrade::None:
            return "None";
    }
    // Reached by a value outside the enumeration, such as one cast from an integer.
    return "unknown";
}

}  // namespace

UpgradeSolver::UpgradeSolver(GlobalGameEventBus* eventBus,
                             Velto_Runeclash::Skills::OpenSkillManager* openSkillManager,
                             Velto_Runeclash::Skills::SelectedSkillsManager* selectedSkillsManager,
                             BattleUpgradesConfig* upgradesConfig, RoundDataManager* roundDataManager,
                             Data::PlayerSave* playerSave, ResultOwnerSystem::ResultOwnersContainer* board,
                             DiceConfigsController* diceConfigsController)
    : _eventBus(eventBus),
      _openSkillManager(openSkillManager),
      _selectedSkillsManager(selectedSkillsManager),
      _upgradesConfig(upgradesConfig),
      _roundDataManager(roundDataManager),
      _playerSave(playerSave),
      _board(board),
      _diceConfigsController(diceConfigsController) {}

// The result can hold fewer cards than count, even none, because new-die cards stop when the
// available dice run out. Skills and None are kinds of card, not of offer, and raise
// std::out_of_range.
UpgradeSolver::CardList UpgradeSolver::GetUpgrades(TypeTriggerUpgrade typeUpgrade, int count) {
    if (typeUpgrade != TypeTriggerUpgrade::Classic && typeUpgrade != TypeTriggerUpgrade::Cube &&
        typeUpgrade != TypeTriggerUpgrade::Special) {
        throw std::out_of_range(std::string("typeUpgrade: an offer is Classic, Cube or Special, not ") +
                                KindName(typeUpgrade));
    }
    // Must come first: a side card whose die has no budget entry is filled with 0 points.
    CalculateAvailablePointsDiffCube();
    CardList offer;
    // Side cards draw their dice from the board: on an empty board every offer brings a die instead.
    if (typeUpgrade == TypeTriggerUpgrade::Cube || BoardDiceIds().empty()) {
        CreateCubeUpgrades(count, offer);
    } else if (typeUpgrade == TypeTriggerUpgrade::Classic) {
        offer = TriggerClassicUpgrade(count);
    } else {
        offer = TriggerSpecialUpgrade(count);
    }
    // At this point the list holds the whole offer; RefreshLastPicked later replaces it with the
    // cards really chosen.
    if (_upgradesConfig != nullptr) {
        _upgradesConfig->SetLastPicked(offer);
    }
    return offer;
}

// Clears before setting, so that offered cards which were not chosen do not remain in the list.
void UpgradeSolver::RefreshLastPicked(const CardList& picked) {
    if (_upgradesConfig == nullptr) {
        return;
    }
    _upgradesConfig->ClearLastPickedList();
    _upgradesConfig->SetLastPicked(picked);
}

// The budget lies between the dearest face's cost and _maxUp times the cheapest, so any face is
// affordable on the first pick. With costs 2 to 5, _minUp 1 and _maxUp 4 it is rolled from 5 to 8;
// with _maxUp 2 the ceiling of 4 is below 5, and the budget is exactly 5.
void UpgradeSolver::CalculateAvailablePointsDiffCube() {
    _cubePoints.clear();
    for (int diceId : BoardDiceIds()) {
        const auto dice = _diceConfigsController != nullptr
                              ? _diceConfigsController->GetCurrentDiceConfigById(diceId)
                              : nullptr;
        if (dice == nullptr) {
            continue;
        }
        int highest = 1;
        int lowest = kNoCost;
        for (int unitId : dice->GetSideIdsByLvl(DiceLevel(diceId))) {
            const int cost = dice->GetPointsByUnitID(unitId);
            highest = std::max(highest, cost);
            lowest = std::min(lowest, cost);
        }
        // Both ends of the range may come up.
        _cubePoints[diceId] = _maxUp * lowest >= highest
                                  ? Rand().Range(std::max(highest, _minUp * lowest), _maxUp * lowest + 1)
                                  : highest;
    }
}

// A kind enters the lottery only when it can be delivered: a die still available, a skill still
// possible. Side cards need no such test, since GetUpgrades comes here only with dice on the
// board. A template must exist for each kind entered, even if that kind is never drawn, because
// its chance is read from a copy.
UpgradeSolver::CardList UpgradeSolver::TriggerClassicUpgrade(int count) {
    const SkillList possible = FilterPossibleSkills();
    std::vector<LotteryItem> lottery;
    lottery.push_back(
        {TypeTriggerUpgrade::Classic, count, CopyTemplate(TypeTriggerUpgrade::Classic)->Chance});
    if (!AvailableDiceIds().empty()) {
        lottery.push_back({TypeTriggerUpgrade::Cube, 1, CopyTemplate(TypeTriggerUpgrade::Cube)->Chance});
    }
    if (!possible.empty()) {
        lottery.push_back({TypeTriggerUpgrade::Skills, 1, CopyTemplate(TypeTriggerUpgrade::Skills)->Chance});
    }
    CardList offer;
    // Each kind is created in one go, so cards of a kind stand together, in the order in which the
    // kinds were first drawn.
    for (const auto& [kind, tally] : CreateRequestForUpgrades(std::move(lottery), count)) {
        switch (kind) {
            case TypeTriggerUpgrade::Skills:
                CreateSkillUpgrades(std::min(static_cast<int>(possible.size()), tally), possible, offer);
                break;
            case TypeTriggerUpgrade::Cube:
                CreateCubeUpgrades(tally, offer);
                break;
            default:
                CreateSideUpgrades(tally, offer);
                break;
        }
    }
    return offer;
}

// With a skill available the offer is fixed as side, skill, side; count matters only when no skill
// qualifies.
UpgradeSolver::CardList UpgradeSolver::TriggerSpecialUpgrade(int count) {
    const SkillList possible = FilterPossibleSkills();
    CardList offer;
    if (possible.empty()) {
        CreateSideUpgrades(count, offer);
        return offer;
    }
    CreateSideUpgrades(1, offer);
    CreateSkillUpgrades(1, possible, offer);
    // This call walks the whole offer and therefore fills the first side card again. That card
    // keeps its die unless a redraw changes it, and its earlier picks are cleared, not added to.
    CreateSideUpgrades(1, offer);
    return offer;
}

// Turns single draws into counts per kind. With Classic limited to 3 and Cube and Skills to 1,
// drawing Cube, Classic, Classic gives Cube 1, Classic 2. The lottery is taken by value because
// spent entries are erased from it.
std::vector<std::pair<TypeTriggerUpgrade, int>> UpgradeSolver::CreateRequestForUpgrades(
    std::vector<LotteryItem> lottery, int count) {
    std::vector<std::pair<TypeTriggerUpgrade, int>> tally;
    for (int i = 0; i < count && !lottery.empty(); ++i) {
        const int index = DiceUpgradePicker::GetRandomUpgradeIndex(lottery, 0.0f);
        const LotteryItem drawn = lottery[static_cast<std::size_t>(index)];
        auto entry = std::find_if(tally.begin(), tally.end(),
                                  [&drawn](const auto& pair) { return pair.first == drawn.TypeTrigger; });
        if (entry == tally.end()) {
            tally.emplace_back(drawn.TypeTrigger, 1);
        } else {
            ++entry->second;
        }
        // Limit is not counted down: an entry at 1 leaves after its first draw, and a larger limit
        // keeps it in for all the draws. Classic carries the offer's count as its limit, so it
        // lasts as long as cards are needed.
        if (drawn.Limit <= 1) {
            lottery.erase(lottery.begin() + index);
        }
    }
    return tally;
}

// Each drawn id is removed from the local list, so one call never offers the same die twice. When
// no die is available the loop does not run, and no draw is made from an empty range.
void UpgradeSolver::CreateCubeUpgrades(int count, CardList& offer) {
    std::vector<int> available = AvailableDiceIds();
    const int cards = std::min(count, static_cast<int>(available.size()));
    for (int i = 0; i < cards; ++i) {
        const int index = Rand().Range(0, static_cast<int>(available.size()));
        auto card = CopyTemplate(TypeTriggerUpgrade::Cube);
        card->DiceId = available[static_cast<std::size_t>(index)];
        available.erase(available.begin() + index);
        offer.push_back(std::move(card));
    }
}

// possible is a copy, and erasing from it keeps two cards of this call from showing the same
// skill. The caller should not ask for more cards than there are skills, as a surplus card is left
// without one.
void UpgradeSolver::CreateSkillUpgrades(int count, SkillList possible, CardList& offer) {
    for (int i = 0; i < count; ++i) {
        offer.push_back(CopyTemplate(TypeTriggerUpgrade::Skills));
    }
    for (const auto& card : offer) {
        auto* skillCard = dynamic_cast<SkillUpgradeCardConfig*>(card.get());
        if (skillCard == nullptr || possible.empty()) {
            continue;
        }
        const int index = Rand().Range(0, static_cast<int>(possible.size()));
        skillCard->PickedSkill = possible[static_cast<std::size_t>(index)];
        possible.erase(possible.begin() + index);
        const auto colour = SkillCategoryTypeEqualDiceType::GetEqualTypeDice(
            skillCard->PickedSkill->SkillConfig().SpellCategoryType());
        const auto dice =
            _diceConfigsController != nullptr ? _diceConfigsController->GetDiceConfigByType(colour) : nullptr;
        // INT_MIN marks a skill card that belongs to no die, when no configuration matches the
        // skill's category.
        skillCard->DiceId = dice != nullptr ? dice->Id : INT_MIN;
    }
}

// The board must not be empty, since DrawFrom needs an element; GetUpgrades ensures this by
// turning such offers into new-die cards. Dice are drawn with replacement, so several side cards
// may name the same die.
void UpgradeSolver::CreateSideUpgrades(int count, CardList& offer) {
    const std::vector<int> board = BoardDiceIds();
    for (int i = 0; i < count; ++i) {
        auto card = CopyTemplate(TypeTriggerUpgrade::Classic);
        card->DiceId = DrawFrom(board);
        offer.push_back(std::move(card));
    }
    // Holds the side cards already settled in this pass. Each card is compared with those before
    // it, which is why it is appended only after its own value is final.
    std::vector<const DiceUpgradeSide*> accepted;
    for (const auto& card : offer) {
        auto* side = dynamic_cast<DiceUpgradeSide*>(card.get());
        if (side == nullptr) {
            continue;
        }
        FillAndValue(*side);
        ResolveEquals(*side, accepted);
        accepted.push_back(side);
    }
}

// Filling comes before valuing, because the value is computed from the picked faces. Without a
// configuration the card ends with no picks and value 0, so stale data from an earlier fill cannot
// survive.
void UpgradeSolver::FillAndValue(DiceUpgradeSide& card) {
    const auto dice = _diceConfigsController != nullptr
                          ? _diceConfigsController->GetCurrentDiceConfigById(card.DiceId)
                          : nullptr;
    if (dice == nullptr) {
        card.Picked.clear();
        card.TotalPointsUp = 0;
        return;
    }
    const auto budget = _cubePoints.find(card.DiceId);
    DiceUpgradePicker::FillSides(card, *dice, DiceLevel(card.DiceId),
                                 budget != _cubePoints.end() ? budget->second : 0);
    CalculateUniqValueUpgrade(card);
}

void UpgradeSolver::ResolveEquals(DiceUpgradeSide& card,
                                  const std::vector<const DiceUpgradeSide*>& accepted) {
    // Captures the card by reference, so each check sees the value left by the latest redraw.
    const auto equalsAccepted = [&] {
        return std::any_of(accepted.begin(), accepted.end(), [&card](const DiceUpgradeSide* other) {
            return other->TotalPointsUp == card.TotalPointsUp;
        });
    };
    const std::vector<int> board = BoardDiceIds();
    // The bound matters because a small board may yield no other value; after kMaxRedraws attempts
    // an equal card is accepted. A redraw picks the die anew, possibly the same one, and fills it
    // within that die's unchanged budget.
    for (int redraw = 0; redraw < kMaxRedraws && equalsAccepted(); ++redraw) {
        card.DiceId = DrawFrom(board);
        FillAndValue(card);
    }
}

// Values the raised faces as they would stand after the upgrade, not just the gain. A face of cost
// 2 gaining 3 units on top of 4 counts 2 * 7 = 14; another of cost 5 gaining 1 on top of 1 adds
// 10, for a total of 24. Equal gains on differently filled faces can thus have different values.
void UpgradeSolver::CalculateUniqValueUpgrade(DiceUpgradeSide& card) const {
    const auto dice = _diceConfigsController != nullptr
                          ? _diceConfigsController->GetCurrentDiceConfigById(card.DiceId)
                          : nullptr;
    card.TotalPointsUp = 0;
    if (dice == nullptr) {
        return;
    }
    const std::vector<int> unitIds = dice->GetSideIdsByLvl(DiceLevel(card.DiceId));
    for (const auto& [face, units] : card.Picked) {
        if (face < 0 || face >= static_cast<int>(unitIds.size())) {
            continue;
        }
        const int spawned = _board != nullptr ? _board->GetSpawnCount(card.DiceId, face) : 0;
        card.TotalPointsUp +=
            dice->GetPointsByUnitID(unitIds[static_cast<std::size_t>(face)]) * (units + spawned);
    }
}

// Keeps open skills that are not yet selected. A General skill passes regardless of the board; any
// other needs a die of its colour there and no selected skill sharing both its category and its
// trigger.
UpgradeSolver::SkillList UpgradeSolver::FilterPossibleSkills() const {
    SkillList possible;
    if (_openSkillManager == nullptr) {
        return possible;
    }
    std::vector<Data::TypeDice> colours;
    for (int diceId : BoardDiceIds()) {
        const auto dice = _diceConfigsController != nullptr
                              ? _diceConfigsController->GetCurrentDiceConfigById(diceId)
                              : nullptr;
        if (dice != nullptr) {
            colours.push_back(dice->TypeDice);
        }
    }
    for (const auto& skill : _openSkillManager->GetOpenSkills()) {
        if (skill == nullptr) {
            continue;
        }
        const auto& config = skill->SkillConfig();
        if (_selectedSkillsManager != nullptr &&
            _selectedSkillsManager->IsSkillSelected(config.GetSkillType())) {
            continue;
        }
        const SkillCategoryType category = config.SpellCategoryType();
        const bool onBoard =
            std::find(colours.begin(), colours.end(),
                      SkillCategoryTypeEqualDiceType::GetEqualTypeDice(category)) != colours.end();
        if (category == SkillCategoryType::General || (onBoard && !CheckTriggerEquals(*skill))) {
            possible.push_back(skill);
        }
    }
    return possible;
}

// Both category and trigger must match for a clash; the same trigger in another category is no
// obstacle. Without a skills manager nothing counts as selected.
bool UpgradeSolver::CheckTriggerEquals(const ISkill& skill) const {
    if (_selectedSkillsManager == nullptr) {
        return false;
    }
    const auto& config = skill.SkillConfig();
    return std::any_of(_selectedSkillsManager->GetAll().begin(), _selectedSkillsManager->GetAll().end(),
                       [&config](const auto& selected) {
                           return selected->SkillConfig().SpellCategoryType() == config.SpellCategoryType() &&
                                  selected->SkillConfig().SpellTriggerType() == config.SpellTriggerType();
                       });
}

// Passes on the number of owners in battle and the number of spots. A missing manager or board
// gives an empty list, which keeps new-die cards out of the classic lottery.
std::vector<int> UpgradeSolver::AvailableDiceIds() const {
    if (_roundDataManager == nullptr || _board == nullptr) {
        return {};
    }
    return _roundDataManager->GetAvailableDiceIds(_board->OwnerCountForBattle(),
                                                  static_cast<int>(_board->Spots().size()));
}

std::vector<int> UpgradeSolver::BoardDiceIds() const {
    return _roundDataManager != nullptr ? _roundDataManager->GetBoardDiceIds() : std::vector<int>{};
}

// Without a save, every die is treated as level 1.
int UpgradeSolver::DiceLevel(int diceId) const {
    return _playerSave != nullptr ? _playerSave->GetDiceUpgradeLvl(diceId) : 1;
}

// Returns a clone because the callers write the die, skill and faces into the card, and the shared
// template must stay unchanged. Missing battle upgrades and a missing template raise the same
// std::logic_error, so callers use the result without a null check.
std::shared_ptr<DiceUpgradeConfigBase> UpgradeSolver::CopyTemplate(TypeTriggerUpgrade type) const {
    const auto found = _upgradesConfig != nullptr ? _upgradesConfig->GetConfig(type) : nullptr;
    if (found == nullptr) {
        throw std::logic_error(std::string("UpgradeSolver: the battle upgrades hold no ") + KindName(type) +
                               " card template");
    }
    return found->Clone();
}

}  // namespace Velto::Runeclash
