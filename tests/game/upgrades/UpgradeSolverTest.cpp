/*
 * Checks the cards that the solver's GetUpgrades draws for an offer kind and a slot count: which
 * kinds come out, in what order, for which dice and with what value. The tests first put dice on
 * the board, owned dice and skills into the fixture, because an offer is drawn from that state,
 * then read the returned cards, casting to a concrete card type where they need its details. Where
 * the draw is random, they repeat it and assert a rule that holds for each offer or a bound on a
 * tally. The lottery test fixes the draws instead, and UniformDieOffersTest changes the balance so
 * that a card's value can be worked out by hand.
 */
#include <climits>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/upgrades/OffersFixture.h"

namespace offers_test {
namespace {

using Kinds_ = std::vector<UpgradeType>;
constexpr UpgradeType kDice = UpgradeType::Dice;
constexpr UpgradeType kSides = UpgradeType::Sides;
constexpr UpgradeType kSkill = UpgradeType::Skill;

class UpgradeSolverTest : public OffersFixture {};

TEST_F(UpgradeSolverTest, OnlyClassicCubeAndSpecialAreOfferKinds) {
    OnBoard({1});
    for (TypeTriggerUpgrade kind : {TypeTriggerUpgrade::Skills, TypeTriggerUpgrade::None}) {
        try {
            // A kind that is accepted returns here and reaches the failure below; an exception of
            // another type leaves the handler and fails the test as well.
            Solver().GetUpgrades(kind, 3);
            ADD_FAILURE() << "no error for kind " << static_cast<int>(kind);
        } catch (const std::out_of_range& error) {
            // The message has to name the argument, which tells this rejection from an
            // out_of_range thrown for some other reason.
            EXPECT_NE(std::string(error.what()).find("typeUpgrade"), std::string::npos) << error.what();
        }
    }
    // A refused kind must leave no half-built cards behind in the shared list.
    EXPECT_TRUE(Upgrades().GetAllUpgrades().empty());
}

TEST_F(UpgradeSolverTest, EveryOfferIsAppendedToTheCardsBuiltAndAPickReplacesThem) {
    OnBoard({1});
    const CardList first = Solver().GetUpgrades(TypeTriggerUpgrade::Classic, 3);
    const CardList second = Solver().GetUpgrades(TypeTriggerUpgrade::Classic, 3);
    // Two offers of three make six, so the second offer starts at index 3. The comparison there is
    // of pointers: the list holds the very cards that were returned.
    ASSERT_EQ(Upgrades().GetAllUpgrades().size(), 6u);
    EXPECT_EQ(Upgrades().GetAllUpgrades()[3], second[0]);
    // Copies, not the templates.
    EXPECT_NE(first[0], Upgrades().GetConfig(TypeTriggerUpgrade::Classic));
    EXPECT_EQ(first[0]->Tittle(), Upgrades().GetConfig(TypeTriggerUpgrade::Classic)->Tittle());

    // The picks come from both offers and in reverse order of building, so the list below must be
    // what was passed in, not the six cards filtered down.
    Solver().RefreshLastPicked({second[2], first[0]});
    EXPECT_EQ(Upgrades().GetAllUpgrades(), (CardList{second[2], first[0]}));
}

// Side cards need a die on the board: on an empty board every offer brings dice onto it.
TEST_F(UpgradeSolverTest, OnAnEmptyBoardEveryOfferIsTheNewDieOffer) {
    // Three owned dice for three slots: with three cards asked for, the set of ids can only be
    // complete if no die is offered twice.
    Own({1, 2, 3});
    for (TypeTriggerUpgrade kind :
         {TypeTriggerUpgrade::Cube, TypeTriggerUpgrade::Classic, TypeTriggerUpgrade::Special}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const CardList offer = Solver().GetUpgrades(kind, 3);
        EXPECT_EQ(Kinds(offer), (Kinds_{kDice, kDice, kDice}));
        std::set<int> dice;
        for (const auto& card : offer) {
            EXPECT_NE(dynamic_cast<DiceUpgradeNewDice*>(card.get()), nullptr);
            dice.insert(card->DiceId);
        }
        EXPECT_EQ(dice, (std::set<int>{1, 2, 3}));
    }
}

TEST_F(UpgradeSolverTest, ANewDieOfferHoldsDistinctDiceOffTheBoardAsFarAsTheyGo) {
    struct Case {
        std::initializer_list<int> owned;
        std::set<int> offered;
    };
    OnBoard({1});
    // Three slots are asked for each time, but the offer shrinks to the dice left: none owned
    // gives no cards, one gives one card and two give two. Die 1 is on the board and must not
    // appear.
    for (const Case& c : {Case{{}, {}}, Case{{2}, {2}}, Case{{2, 3}, {2, 3}}}) {
        Own(c.owned);
        for (int round = 0; round < 10; ++round) {
            const CardList offer = Solver().GetUpgrades(TypeTriggerUpgrade::Cube, 3);
            std::set<int> dice;
            for (const auto& card : offer) {
                EXPECT_EQ(card->UpgradeType, kDice);
                dice.insert(card->DiceId);
            }
            // The size is checked beside the set because the set alone would hide a die offered
            // twice.
            EXPECT_EQ(offer.size(), c.offered.size());
            EXPECT_EQ(dice, c.offered);
        }
    }
}

TEST_F(UpgradeSolverTest, AFullBoardIsOfferedNoNewDie) {
    OnBoard({1, 2, 3, 4, 5});
    // Makes sure that five dice really fill the board; otherwise the empty offers below would
    // prove nothing about a full one.
    ASSERT_EQ(Board().OwnerCountForBattle(), 5);
    EXPECT_TRUE(Solver().GetUpgrades(TypeTriggerUpgrade::Cube, 3).empty());
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(CardsOf(Solver().GetUpgrades(TypeTriggerUpgrade::Classic, 3), kDice), 0);
    }
}

TEST_F(UpgradeSolverTest, WithNoDieOffTheBoardAClassicOfferHoldsSideCardsOfBoardDice) {
    OnBoard({1, 2});
    std::set<int> dice;
    for (int round = 0; round < 30; ++round) {
        const CardList offer = Solver().GetUpgrades(TypeTriggerUpgrade::Classic, 3);
        // Stops the test before the reference cast below, which would throw std::bad_cast on a
        // card of another kind.
        ASSERT_EQ(Kinds(offer), (Kinds_{kSides, kSides, kSides}));
        for (const auto& card : offer) {
            const auto& side = dynamic_cast<const DiceUpgradeSide&>(*card);
            dice.insert(side.DiceId);
            EXPECT_FALSE(side.Picked.empty());
            EXPECT_EQ(side.Icons.size(), side.Picked.size());
        }
    }
    // Gathered over all rounds, the ids show both that each board die gets its turn and that no
    // other die slips in.
    EXPECT_EQ(dice, (std::set<int>{1, 2}));
}

// Templates Classic 100, Cube 30 and Skills 30 give the running weights 100, 130, 160; once drawn, the
// new-die and skill entries leave the lottery.
TEST_F(UpgradeSolverTest, TheLotteryMakesTheCardsKindByKindInTheOrderTheyWereFirstDrawn) {
    OnBoard({1});
    // One owned die off the board and one open skill, so that the new-die and skill entries both
    // have something to offer when the lottery starts.
    Own({2});
    OpenSkills().SetOpenSkills(
        {std::make_shared<OfferSkill>(SkillType::MidasTouch, SkillCategoryType::General)});
    Upgrades().GetConfig(TypeTriggerUpgrade::Classic)->Chance = 100.0f;
    Upgrades().GetConfig(TypeTriggerUpgrade::Cube)->Chance = 30.0f;
    Upgrades().GetConfig(TypeTriggerUpgrade::Skills)->Chance = 30.0f;
    struct Case {
        std::vector<double> draws;
        Kinds_ kinds;
    };
    // The fourth case in numbers: 0.1 of 160 is 16, a side; 0.99 of 160 is 158.4, the skill, which
    // then leaves; 0.1 of the remaining 130 is 13, a side again. The draws run side, skill, side,
    // yet the cards come as side, side, skill, because cards of one kind are made together at the
    // place of its first draw.
    for (const Case& c : {
             Case{{0.1, 0.1, 0.1}, {kSides, kSides, kSides}},
             Case{{0.9, 0.9, 0.9}, {kSkill, kDice, kSides}},     // skills, then 117 of 130: the new die
             Case{{0.7, 0.99, 0.1}, {kDice, kSkill, kSides}},    // 112 of 160: the new die
             Case{{0.1, 0.99, 0.1}, {kSides, kSides, kSkill}},   // sides twice, tallied together
             Case{{0.99, 0.99, 0.99}, {kSkill, kDice, kSides}},  // the side entry stays to the end
         }) {
        SCOPED_TRACE(testing::PrintToString(c.draws));
        // Has to come before the offer it steers. Each case brings three draws, one for each slot.
        Velto::Runeclash::DiceUpgradePicker::SetNextDraws(c.draws);
        const CardList offer = Solver().GetUpgrades(TypeTriggerUpgrade::Classic, 3);
        EXPECT_EQ(Kinds(offer), c.kinds);
        for (const auto& card : offer) {
            if (card->UpgradeType == kDice) {
                // Die 2 is the one owned die that is not on the board.
                EXPECT_EQ(card->DiceId, 2);
            } else if (card->UpgradeType == kSkill) {
                EXPECT_EQ(dynamic_cast<SkillUpgradeCardConfig&>(*card).PickedSkill,
                          OpenSkills().GetOpenSkills()[0]);
                EXPECT_EQ(card->DiceId, 1);  // a General skill's card shows the blue die
            } else {
                EXPECT_EQ(card->DiceId, 1);
            }
        }
    }
    // Left to the generator: never two new-die or two skill cards.
    for (int round = 0; round < 100; ++round) {
        const CardList offer = Solver().GetUpgrades(TypeTriggerUpgrade::Classic, 3);
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_LE(CardsOf(offer, kDice), 1);
        EXPECT_LE(CardsOf(offer, kSkill), 1);
    }
}

using S = SkillType;
using C = SkillCategoryType;
using T = SkillTriggerType;

// One row of the filter table: the dice on the board, the skills already selected, the single open
// skill, and whether that skill may appear in the offer.
struct SkillCase {
    const char* name;
    std::vector<int> board;
    std::vector<OfferSkill> selected;
    OfferSkill open;
    bool offered;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SkillCase; without it a failing row would be printed as raw bytes.
void PrintTo(const SkillCase& c, std::ostream* out) {
    *out << c.name;
}

// Which open skills an offer may hold, seen through the special offer: side, skill, side when one may be
// offered, else side cards only.
class SkillFilterTest : public OffersFixture, public testing::WithParamInterface<SkillCase> {};

TEST_P(SkillFilterTest, SkillsAreOfferedByTypeCategoryAndTrigger) {
    const SkillCase& c = GetParam();
    for (int id : c.board) {
        // The dice go on one call at a time and add up, so the board is filled in the order the
        // row lists them.
        OnBoard({id});
    }
    for (const OfferSkill& skill : c.selected) {
        Selected().AddSkill(std::make_shared<OfferSkill>(skill));
    }
    // Kept as a shared pointer so that the card can be checked below for holding this very skill
    // and not an equal copy.
    auto open = std::make_shared<OfferSkill>(c.open);
    OpenSkills().SetOpenSkills({open});
    const CardList offer = Solver().GetUpgrades(TypeTriggerUpgrade::Special, 3);
    if (!c.offered) {
        EXPECT_EQ(Kinds(offer), (Kinds_{kSides, kSides, kSides}));
        return;
    }
    ASSERT_EQ(Kinds(offer), (Kinds_{kSides, kSkill, kSides}));
    const auto& card = dynamic_cast<const SkillUpgradeCardConfig&>(*offer[1]);
    EXPECT_EQ(card.PickedSkill, open);
    // The card shows the first die of the skill's colour (blue for a General skill).
    EXPECT_EQ(card.DiceId, c.open.SkillConfig().SpellCategoryType() == C::Green ? 2 : 1);
}

// The rows pin the rules by changing little at a time. A selected skill of the same type blocks
// the open one even across categories. A coloured skill needs its die on the board and is blocked
// when one selected skill shares both its category and its trigger; sharing just one of them is
// not enough, and General is exempt from that rule. Orange is refused even with five dice on the
// board. The row names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Filters, SkillFilterTest,
    testing::Values(SkillCase{"GeneralOnAnyBoard", {3}, {}, {S::Charge, C::General}, true},
                    SkillCase{"GeneralBesideASelectedGeneralOfItsTrigger",
                              {1},
                              {{S::Focus, C::General}},
                              {S::Charge, C::General},
                              true},
                    SkillCase{
                        "TypeAlreadySelected", {1}, {{S::Charge, C::Blue}}, {S::Charge, C::General}, false},
                    SkillCase{"ColourWithItsDieOnTheBoard", {1, 2}, {}, {S::Charge, C::Green}, true},
                    SkillCase{"ColourWithoutItsDieOnTheBoard", {1, 3}, {}, {S::Charge, C::Green}, false},
                    SkillCase{"ColourWhoseCategoryAndTriggerAreTaken",
                              {2},
                              {{S::Focus, C::Green, T::OnAttack}},
                              {S::Charge, C::Green, T::OnAttack},
                              false},
                    SkillCase{"ColourWhoseCategoryIsTakenByAnotherTrigger",
                              {2},
                              {{S::Focus, C::Green, T::OnDamageTake}},
                              {S::Charge, C::Green, T::OnAttack},
                              true},
                    SkillCase{"ColourWhoseTriggerIsTakenByAnotherCategory",
                              {2, 1},
                              {{S::Focus, C::Blue, T::OnAttack}},
                              {S::Charge, C::Green, T::OnAttack},
                              true},
                    SkillCase{"Orange", {1, 2, 3, 4, 5}, {}, {S::Charge, C::Orange}, false}),
    [](const testing::TestParamInfo<SkillCase>& info) { return std::string(info.param.name); });

TEST_F(UpgradeSolverTest, TheSpecialOfferIsSideSkillSideWhateverTheSlotCount) {
    OnBoard({1, 2});
    struct Case {
        int count;
        bool skill;
        Kinds_ kinds;
    };
    // With a skill open the count has no effect: 5 and 1 both give three cards. Without one the
    // count rules, so 4 gives four side cards.
    for (const Case& c : {Case{3, true, {kSides, kSkill, kSides}}, Case{5, true, {kSides, kSkill, kSides}},
                          Case{1, true, {kSides, kSkill, kSides}}, Case{3, false, {kSides, kSides, kSides}},
                          Case{4, false, {kSides, kSides, kSides, kSides}}}) {
        SCOPED_TRACE(testing::Message() << c.count << (c.skill ? " with a skill" : " without"));
        // The open skills outlive a case, so they are cleared first; otherwise the cases without a
        // skill would still see the one set before them.
        OpenSkills().SetOpenSkills({});
        if (c.skill) {
            OpenSkills().SetOpenSkills(
                {std::make_shared<OfferSkill>(SkillType::Charge, SkillCategoryType::General)});
        }
        EXPECT_EQ(Kinds(Solver().GetUpgrades(TypeTriggerUpgrade::Special, c.count)), c.kinds);
    }
}

// Every face of die 1 carries its first unit (cost 1), and the board die's faces spawn nothing yet, so a side
// card's value is the points it spends: a budget of 2 to 6, or 6 for the all-faces card.
class UniformDieOffersTest : public OffersFixture {
protected:
    std::shared_ptr<Velto::Runeclash::Data::GameBalance> Balance() override {
        auto balance = OffersFixture::Balance();
        for (auto& config : balance->DiceIds.at(0).DiceConfigs) {
            // The sides are copied and the config pointed at the copy, so whoever else holds the
            // original object does not see the change.
            auto sides = std::make_shared<Velto::DiceSidesConfig>(*config->DiceSidesConfig);
            const auto size = sides->TypeUnit.Size();
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    // The whole grid gets the same unit, whatever its size, so the price of a unit
                    // does not depend on the cell that is looked up.
                    sides->TypeUnit.Set(x, y, Velto::DiceSidesConfig::UnitRare::A);
                }
            }
            config->DiceSidesConfig = sides;
        }
        return balance;
    }

    void EmptyFaces(int diceId) {
        for (int face = 0; face < 6; ++face) {
            // Adding the negative of the present count brings the face to exactly zero, whatever
            // it started with.
            AddToFace(diceId, face, -FaceCount(diceId, face));
        }
    }
};

TEST_F(UniformDieOffersTest, TheBudgetRunsFromTwoToSixBothIncluded) {
    OnBoard({1});
    EmptyFaces(1);
    std::set<int> budgets;
    for (int round = 0; round < 200; ++round) {
        const CardList offer = Solver().GetUpgrades(TypeTriggerUpgrade::Classic, 1);
        ASSERT_EQ(offer.size(), 1u);
        const auto& side = dynamic_cast<const DiceUpgradeSide&>(*offer[0]);
        // A card over all six faces is worth 6 without a drawn budget, so counting it would hide a
        // range that ended at 5.
        if (side.Picked.size() != 6) {
            budgets.insert(side.TotalPointsUp);
        }
    }
    // Equality checks both ends at once: no budget outside 2 to 6, and each value in between seen
    // at least once.
    EXPECT_EQ(budgets, (std::set<int>{2, 3, 4, 5, 6}));
}

// With die 1 alone every card of an offer has the same value most of the time: the re-draws give up and the
// offer is still whole.
TEST_F(UniformDieOffersTest, EqualValuesAreKeptWhenReDrawsCannotAvoidThem) {
    OnBoard({1});
    EmptyFaces(1);
    int equal = 0;
    for (int round = 0; round < 50; ++round) {
        const CardList offer = Solver().GetUpgrades(TypeTriggerUpgrade::Classic, 3);
        ASSERT_EQ(Kinds(offer), (Kinds_{kSides, kSides, kSides}));
        const auto value = [&offer](int i) {
            return dynamic_cast<const DiceUpgradeSide&>(*offer[i]).TotalPointsUp;
        };
        // An offer counts once, even when all three of its cards are equal.
        equal += value(0) == value(1) || value(1) == value(2) || value(0) == value(2) ? 1 : 0;
    }
    EXPECT_GT(equal, 25);
}

// Die 2's faces spawn 1000 units each, so its cards are worth far more than die 1's: two cards of equal
// value need the second card drawn on the first card's die (and equal there) six times running.
TEST_F(UniformDieOffersTest, EqualValuesComeOnlyAfterFiveFailedReDraws) {
    OnBoard({1, 2});
    // Emptied, die 1 gives values of 2 to 6 only, which cannot meet those of die 2 once its faces
    // hold a thousand units more.
    EmptyFaces(1);
    for (int face = 0; face < 6; ++face) {
        AddToFace(2, face, 1000);
    }
    const int offers = 400;
    int equal = 0;
    for (int round = 0; round < offers; ++round) {
        const CardList offer = Solver().GetUpgrades(TypeTriggerUpgrade::Classic, 2);
        ASSERT_EQ(offer.size(), 2u);
        equal += dynamic_cast<const DiceUpgradeSide&>(*offer[0]).TotalPointsUp ==
                         dynamic_cast<const DiceUpgradeSide&>(*offer[1]).TotalPointsUp
                     ? 1
                     : 0;
    }
    // Without re-draws about a third of the offers would hold two equal cards; after five at most 1 in 64.
    EXPECT_GT(equal, 0);
    // The bound is 16 of 400 offers. One in 64 would be about 6 and a third about 133, so it
    // leaves room for chance and still fails if the re-draws stop working. At least one equal pair
    // must also turn up, which shows that the re-draws do give up.
    EXPECT_LT(equal, offers / 25);
}

TEST_F(UniformDieOffersTest, ASideCardsValueCountsTheUnitsTheBoardDieAlreadySpawns) {
    OnBoard({1});
    EmptyFaces(1);
    AddToFace(1, 0, 4);
    AddToFace(1, 1, 4);
    AddToFace(1, 2, 4);
    AddToFace(1, 3, 4);
    AddToFace(1, 4, 4);
    AddToFace(1, 5, 4);
    for (int round = 0; round < 20; ++round) {
        const CardList offer = Solver().GetUpgrades(TypeTriggerUpgrade::Classic, 1);
        const auto& side = dynamic_cast<const DiceUpgradeSide&>(*offer[0]);
        int added = 0;
        // Units cost 1 here, so the sum of units added equals the points spent.
        for (const auto& [face, units] : side.Picked) {
            added += units;
        }
        // The four units already on a picked face count too, once for each such face. Two units
        // added to one face give 2 + 4 = 6, and one unit on each of the six faces gives 6 + 24 =
        // 30.
        EXPECT_EQ(side.TotalPointsUp, added + 4 * static_cast<int>(side.Picked.size()));
    }
}

}  // namespace
}  // namespace offers_test
