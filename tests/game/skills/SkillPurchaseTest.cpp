/*
 * Covers buying a skill: the price, the choice of the skill and what a failed purchase leaves
 * behind. The buyer takes the price from the purchase count, and the randomizer picks a skill from
 * the scripted order first and by weighted draw afterwards. SetOrder supplies both the script and
 * the chance per skill level, and the fixture's gems, dice and buyCount hold the player's state.
 * Tests that fix the random number call SetNextDraws before each draw.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/skills/OwnershipFixture.h"

namespace skills_test {
namespace {

using SkillPurchaseTest = OwnershipFixture;

// Dice ids as they are put into dice.owned, where owning a colour makes its skills drawable.
constexpr int kBlue = 1;
constexpr int kGreen = 2;

std::vector<std::string> Ids(const std::vector<std::shared_ptr<ISkill>>& skills) {
    std::vector<std::string> ids;
    for (const auto& skill : skills) {
        ids.push_back(skill->UId());
    }
    return ids;
}

TEST_F(SkillPurchaseTest, PurchasesCostTheTableByTheirCountThenItsLastPrice) {
    Make({{SkillType::Damage}});
    // With no script each purchase is a weighted draw. Damage is the sole candidate and rises by
    // one level each time, so levels 0 to 4 all need a chance or a later draw would find nothing.
    SetOrder({}, {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}});
    gems.amount = 10000;
    std::vector<int> paid;
    for (int i = 0; i < 5; ++i) {
        const int before = gems.amount;
        std::shared_ptr<ISkill> skill;
        ASSERT_TRUE(buyer->TryBuy(skill));
        EXPECT_EQ(skill, Skill(SkillType::Damage));
        paid.push_back(before - gems.amount);
    }
    // The price is the table entry at the number of purchases made before: counts 0, 1 and 2 pay
    // 100, 200 and 400, and counts 3 and 4 repeat the last one.
    EXPECT_EQ(paid, (std::vector<int>{100, 200, 400, 400, 400}));
    EXPECT_EQ(buyCount.count, 5);
    EXPECT_EQ(Skill(SkillType::Damage)->Level(), 5);
}

TEST_F(SkillPurchaseTest, TheLastCostsWalkTheCountDownwardsInsideTheTable) {
    Make({});
    struct Case {
        int count;
        int prices;
        std::vector<int> expected;
    };
    // The first price is the one at the count itself, and each further one lies a step lower, so 2
    // with three prices gives 400, 200, 100. Indices outside the table take its nearest end.
    // Stepping down from INT_MIN would overflow an int, so the result there must not depend on
    // plain subtraction. Zero or fewer prices give an empty list.
    for (const Case& c : {Case{2, 3, {400, 200, 100}}, Case{4, 3, {400, 400, 400}}, Case{0, 2, {100, 100}},
                          Case{-5, 1, {100}}, Case{INT_MIN, 2, {100, 100}}, Case{INT_MAX, 2, {400, 400}},
                          Case{3, 0, {}}, Case{3, -1, {}}}) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.prices));
        EXPECT_EQ(costGetter->GetLastCost(c.count, c.prices), c.expected);
    }
}

TEST_F(SkillPurchaseTest, APurchaseTheGemsDoNotCoverChangesNothing) {
    Make({{SkillType::Damage}});
    SetOrder({SkillType::Damage}, {{0, 1.0f}});
    // One gem short of the first price, 100.
    gems.amount = 99;
    std::shared_ptr<ISkill> skill;
    EXPECT_FALSE(buyer->CanBuy());
    EXPECT_FALSE(buyer->TryBuy(skill));
    EXPECT_EQ(skill, nullptr);
    EXPECT_EQ(gems.amount, 99);
    EXPECT_EQ(buyCount.count, 0);
}

// Only coloured skills whose dice the player lacks, and an Orange one: nothing can be drawn, so a purchase
// keeps the gems and the count, and the free skill brings none.
TEST_F(SkillPurchaseTest, NothingDrawableLeavesTheGemsAndTheCount) {
    Make({{SkillType::Charge, SkillCategoryType::Green}, {SkillType::Focus, SkillCategoryType::Orange}});
    SetOrder({SkillType::Charge, SkillType::Focus}, {{0, 1.0f}});
    // Every id from 1 to 5 except green, so the green Charge is ruled out by its colour. Focus is
    // Orange, which ties to no die and stays out whatever is owned.
    dice.owned = {kBlue, 3, 4, 5};
    gems.amount = 1000;
    buyCount.count = 1;
    std::shared_ptr<ISkill> skill;
    // CanBuy does not tell whether anything can be drawn. Callers must therefore check the result
    // of TryBuy, which can still be false.
    EXPECT_TRUE(buyer->CanBuy());
    EXPECT_FALSE(buyer->TryBuy(skill));
    EXPECT_EQ(skill, nullptr);
    EXPECT_EQ(gems.amount, 1000);
    EXPECT_EQ(buyCount.count, 1);
    EXPECT_EQ(buyer->GetFreeSkill(), nullptr);
    EXPECT_TRUE(saver.saved.empty());
    EXPECT_TRUE(randomizer->GetSkillListWithSelectedRarity().empty());
}

TEST_F(SkillPurchaseTest, AFreeSkillNeitherCostsNorCounts) {
    Make({{SkillType::Damage}});
    SetOrder({SkillType::Damage}, {{0, 1.0f}});
    gems.amount = 1000;
    // The skill is gained just as by a purchase, to level 1, but the price and the counter are
    // left out.
    EXPECT_EQ(buyer->GetFreeSkill(), Skill(SkillType::Damage));
    EXPECT_EQ(gems.amount, 1000);
    EXPECT_EQ(buyCount.count, 0);
    EXPECT_EQ(Skill(SkillType::Damage)->Level(), 1);
}

// The player owns the blue and green dice: the purple skill of the script is passed over, and once the
// script is used up the weighted draw takes over.
TEST_F(SkillPurchaseTest, TheScriptedOrderSkipsColoursThePlayerDoesNotOwn) {
    Make({{SkillType::Charge, SkillCategoryType::Green},
          {SkillType::Focus, SkillCategoryType::Purple},
          {SkillType::Warcry, SkillCategoryType::Blue},
          {SkillType::Damage}});
    // The chances matter only after the script. Level 0 weighs nothing and level 1 weighs 1, so
    // the fourth purchase falls on one of the three skills bought before.
    SetOrder({SkillType::Focus, SkillType::Charge, SkillType::Warcry, SkillType::Damage},
             {{0, 0.0f}, {1, 1.0f}});
    dice.owned = {kBlue, kGreen};
    gems.amount = 10000;
    std::vector<std::string> bought;
    for (int i = 0; i < 4; ++i) {
        std::shared_ptr<ISkill> skill;
        ASSERT_TRUE(buyer->TryBuy(skill));
        bought.push_back(skill->UId());
    }
    // The fourth id is random, so it is compared with itself here and only the first three are
    // pinned; the next check rules out the purple skill.
    EXPECT_EQ(bought, (std::vector<std::string>{"24", "29", "38", bought[3]}));
    EXPECT_NE(bought[3], "30");  // the purple skill is never drawn
    // The fourth purchase levels a skill that is already open, so the list does not grow.
    EXPECT_EQ(Ids(open->GetOpenSkills()), (std::vector<std::string>{"24", "29", "38"}));
    EXPECT_EQ(Ids(randomizer->GetSkillListWithSelectedRarity()).size(), 3u);
}

struct DrawCase {
    const char* name;
    float r;
};

// Chances 0: 0.6 and 1: 0.4, candidates only at levels 1 and 2 (no chance for 2): the total is 0.4 and every
// r in [0, 0.4] takes a level-1 skill, the total itself too.
class DropChanceTest : public OwnershipFixture, public testing::WithParamInterface<DrawCase> {};

TEST_P(DropChanceTest, ALevelWithoutWeightIsNeverDrawn) {
    // Focus at level 2 is the one that must not come up. Damage and Charge share level 1, so the
    // test checks the level drawn and not the id.
    Make({{SkillType::Damage}, {SkillType::Focus}, {SkillType::Charge}},
         {{"38", true, 1}, {"30", true, 2}, {"24", true, 1}});
    SetOrder({}, {{0, 0.6f}, {1, 0.4f}});
    randomizer->SetNextDraws({GetParam().r});
    const auto drawn = randomizer->GetRandomSpell();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Level(), 1);
}

INSTANTIATE_TEST_SUITE_P(Draws, DropChanceTest,
                         testing::Values(DrawCase{"AtZero", 0.0f}, DrawCase{"Below", 0.39f},
                                         DrawCase{"AtTheTotal", 0.4f}),
                         [](const testing::TestParamInfo<DrawCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SkillPurchaseTest, TheWeightedDrawWalksTheGroupsInCatalogueOrder) {
    // Levels first appear as 1 (Damage), then 0 (Focus): group 1 weighs 0.4 and comes first.
    Make({{SkillType::Damage}, {SkillType::Focus}}, {{"38", true, 1}});
    SetOrder({}, {{0, 0.6f}, {1, 0.4f}});
    struct Case {
        float r;
        const char* id;
    };
    // Group 1 covers r below 0.4 and group 0 the rest. At exactly 0.4 the draw already belongs to
    // Focus, and 1.0, the total, still falls in the last group.
    for (const Case& c : {Case{0.0f, "38"}, Case{0.39f, "38"}, Case{0.4f, "30"}, Case{1.0f, "30"}}) {
        SCOPED_TRACE(c.r);
        randomizer->SetNextDraws({c.r});
        EXPECT_EQ(randomizer->GetRandomSpell()->UId(), c.id);
    }
    // Every weight 0: a closed skill, and none once no closed skill is left.
    SetOrder({}, {});
    EXPECT_EQ(randomizer->GetRandomSpell()->UId(), "30");
    open->AddOpenSkill(Skill(SkillType::Focus).get());
    EXPECT_EQ(randomizer->GetRandomSpell(), nullptr);
}

TEST_F(SkillPurchaseTest, TheDrawsRepeatWithTheWorldsSeed) {
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        // Make starts the random sequence afresh. Drawing does not level a skill, so the four stay
        // at level 0 and remain candidates for all eight draws.
        Make({{SkillType::Damage}, {SkillType::Focus}, {SkillType::Charge}, {SkillType::Warcry}});
        SetOrder({}, {{0, 1.0f}});
        std::vector<std::string> drawn;
        for (int i = 0; i < 8; ++i) {
            drawn.push_back(randomizer->GetRandomSpell()->UId());
        }
        if (run == 0) {
            first = drawn;
        } else {
            EXPECT_EQ(drawn, first);
        }
    }
}

TEST_F(SkillPurchaseTest, TheCountGoesOnFromTheSavedOne) {
    Make({});
    // Set after Make, so the counter has to read the saved data when it is asked and not keep a
    // number from its creation.
    buyCount.count = 7;
    counter->Increase();
    EXPECT_EQ(buyCount.count, 8);
    EXPECT_EQ(counter->GetCount(), 8);
}

// Prices beyond the table repeat its last entry, so a table without entries could give no price.
// The refused call must leave the earlier costs whole.
TEST(SkillBuyConfigTest, AnEmptyCostTableIsRefusedAndTheTableKept) {
    SkillBuyConfig config;
    config.SetParsedFromBalanceSheetCost({5, 6});
    EXPECT_THROW(config.SetParsedFromBalanceSheetCost({}), std::invalid_argument);
    EXPECT_EQ(config.Costs(), (std::vector<int>{5, 6}));
}

}  // namespace
}  // namespace skills_test
