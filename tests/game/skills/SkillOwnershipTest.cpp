/*
 * Follows a skill the player owns from the gain to the save and back again. Gains pass through the
 * open-skill manager, and the tests watch the events, the analytics calls and the saved list that
 * come out of it. Records given to Make show how damaged, repeated or unknown entries are read.
 * The refund tests go further and boot the game from a save file on disk, so that file and the
 * balance must be ready before Boot.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Saves/Data/CurrencySaveData.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/skills/OwnershipFixture.h"

namespace skills_test {
namespace {

using SkillOwnershipTest = OwnershipFixture;

TEST_F(SkillOwnershipTest, AGainRaisesItsEventsInOrderAndReportsTheNewLevel) {
    Make({{SkillType::Damage}});
    auto damage = Skill(SkillType::Damage);
    std::vector<std::string> events;
    damage->OpenedEvent().Add([&] { events.push_back("Opened"); });
    damage->LevelIncreasedEvent().Add([&] { events.push_back("LevelIncreased"); });
    levels->SpellLevelChangedEvent().Add([&] { events.push_back("SpellLevelChanged"); });
    open->OpenSkillChangedEvent().Add([&] { events.push_back("OpenSkillChanged"); });
    // The level is kept counting from 0 while analytics reports it from 1, so 4 becomes
    // Level_Num_5 below.
    Profile().SetCurrentLevel(4);

    open->AddOpenSkill(damage.get());
    EXPECT_EQ(events, (std::vector<std::string>{"Opened", "LevelIncreased", "SpellLevelChanged",
                                                "OpenSkillChanged"}));
    events.clear();
    // The skill is already open, so a second gain raises neither Opened nor OpenSkillChanged;
    // listeners to those two hear of a skill once.
    open->AddOpenSkill(damage.get());
    EXPECT_EQ(events, (std::vector<std::string>{"LevelIncreased", "SpellLevelChanged"}));

    // One call is made per gain, carrying the level after it: 1 for the first and 2 for the
    // second.
    ASSERT_EQ(analytics.Calls().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(analytics.Calls()[i].name, "SkillBuyBook");
        EXPECT_EQ(analytics.Calls()[i].dimensions,
                  (std::vector<std::string>{"Name_Skill38", std::to_string(i + 1), "Level_Num_5"}));
    }
    // The entry is updated in place, so two gains leave one record at level 2.
    EXPECT_EQ(saver.saved, (std::vector<SkillSaveData>{{"38", true, 2}}));
}

// A repeated id keeps its first entry, a kept level is read as 1 to 5, and the next save writes each id once.
TEST_F(SkillOwnershipTest, TheSavedEntriesAreReadOncePerIdWithinTheLevels) {
    Make({{SkillType::Damage}, {SkillType::Focus}, {SkillType::Charge}, {SkillType::Warcry}},
         {{"38", true, 0}, {"38", true, 3}, {"30", true, 1000000000}, {"30", true, 2}, {"24", true, -4}});
    // The first entry for 38 has level 0, which is lifted to 1, and the later 3 is ignored. For 30
    // the huge level is cut to 5 before its second entry could count, and -4 becomes 1.
    EXPECT_EQ(Skill(SkillType::Damage)->Level(), 1);
    EXPECT_EQ(Skill(SkillType::Focus)->Level(), 5);
    EXPECT_EQ(Skill(SkillType::Charge)->Level(), 1);
    ASSERT_EQ(open->GetOpenSkills().size(), 3u);

    open->AddOpenSkill(Skill(SkillType::Warcry).get());
    // The corrected levels are what gets written. Warcry, newly opened, goes to the end, and the
    // later gain on Damage changes its entry without moving it.
    EXPECT_EQ(saver.saved, (std::vector<SkillSaveData>{
                               {"38", true, 1}, {"30", true, 5}, {"24", true, 1}, {"29", true, 1}}));
    open->AddOpenSkill(Skill(SkillType::Damage).get());
    EXPECT_EQ(saver.saved, (std::vector<SkillSaveData>{
                               {"38", true, 2}, {"30", true, 5}, {"24", true, 1}, {"29", true, 1}}));
}

TEST_F(SkillOwnershipTest, OpenSkillsComeInOpeningOrderFromTheRegistry) {
    Make({{SkillType::Damage}, {SkillType::Focus}, {SkillType::Charge}}, {{"30", true, 2}, {"99", true, 1}});
    open->AddOpenSkill(Skill(SkillType::Charge).get());
    open->AddOpenSkill(Skill(SkillType::Damage).get());
    const auto skills = open->GetOpenSkills();
    ASSERT_EQ(skills.size(), 3u);  // "99" is no skill of the registry
    // Focus comes first because it was open in the record. The other two follow in the order of
    // their gains, not in the order in which Make lists them.
    EXPECT_EQ(skills[0], Skill(SkillType::Focus));
    EXPECT_EQ(skills[1], Skill(SkillType::Charge));
    EXPECT_EQ(skills[2], Skill(SkillType::Damage));
}

// savedLevel is the level of the dropped skill, buyCount the purchases made so far, and refund the
// gems expected back.
struct RefundCase {
    const char* name;
    int savedLevel;
    int buyCount;
    int refund;
};

void PrintTo(const RefundCase& c, std::ostream* out) {
    *out << c.name;
}

// A saved skill that the catalogue no longer has is dropped at start-up and its prices come back once the
// profile has loaded (the write-back after the load must not check it again). Costs 100, 200, 400.
class SkillRefundTest : public testing_support::GameBootFixture,
                        public testing::WithParamInterface<RefundCase> {};

TEST_P(SkillRefundTest, ADroppedSkillIsRefundedOnceAfterStartUp) {
    const RefundCase& c = GetParam();
    // Skill 38 is still in the catalogue and must survive, while 77 is the one to be dropped.
    const nlohmann::json skills =
        nlohmann::json::array({{{"ID", "38"}, {"IsOpen", true}, {"Level", 1}},
                               {{"ID", "77"}, {"IsOpen", true}, {"Level", c.savedLevel}}});
    const nlohmann::json save = {
        {"Spells_key", {{"value", {{"CurrentVersion", 1}, {"Skills", skills}}}}},
        {"SpellBuyCount", {{"value", {{"CurrentVersion", 1}, {"BuyCount", c.buyCount}}}}},
    };
    // The save has to be on disk before Boot, which loads it.
    TempFolder::Write(_data.Path() / engine::save::SaveStore::DefaultFileName, save.dump());
    auto balance = ShippedBalance();
    balance->SkillBuyConfig->SetParsedFromBalanceSheetCost({100, 200, 400});
    Boot(balance);

    // The save holds no currency, so the balance starts from the defaults and any difference is
    // the refund.
    const int start =
        Velto::Runeclash::Saves::Data::CurrencySaveData::Default().Resources.at(TypeResource::Rubin);
    EXPECT_EQ(Project<ResourceController>().Get(TypeResource::Rubin), start + c.refund);
    auto& scene = SceneService<OpenSkillManager>();
    ASSERT_EQ(scene.GetOpenSkills().size(), 1u);
    EXPECT_EQ(scene.GetOpenSkills()[0]->UId(), "38");
    // The refund walks back from this count but leaves it as it is, so later purchases do not
    // become cheaper.
    EXPECT_EQ(Project<SkillBuyCounter>().GetCount(), c.buyCount);  // not lowered
}

// The refund adds one price per level, going down from the purchase count with the index kept
// inside the table. Level 2 at count 3 gives 400 + 400. The huge level is cut to 5 and gives 400 +
// 400 + 200 + 100 + 100 = 1200. Level 2 at count 0 takes the first price twice.
INSTANTIATE_TEST_SUITE_P(Refunds, SkillRefundTest,
                         testing::Values(RefundCase{"TwoLevelsAtThreePurchases", 2, 3, 800},
                                         RefundCase{"DamagedHugeLevelTakesFivePrices", 1000000000, 3, 1200},
                                         RefundCase{"NegativeLevelGivesNothing", -3, 3, 0},
                                         RefundCase{"CountBelowTheTable", 2, 0, 200}),
                         [](const testing::TestParamInfo<RefundCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace skills_test
