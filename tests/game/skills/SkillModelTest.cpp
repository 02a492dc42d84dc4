/*
 * Checks the skill model from single skills up to the whole catalogue, and then the texts and dice
 * colours that go with it. The first tests build a registry through Make, whose first list names
 * the skills and whose second is the saved record as id, open flag and level. Gains go through the
 * open-skill manager, which changes the skill and hands the new record to the saver. The catalogue
 * test reads the scene's own registry instead, and the description and category tests need no
 * fixture at all.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Skills/SkillCategoryTypeEqualDiceType.h"
#include "game/Skills/SkillCollectionConfig.h"
#include "game/Skills/SkillCreator.h"
#include "game/Skills/StatDescriptionData.h"
#include "game/skills/OwnershipFixture.h"

namespace skills_test {
namespace {

using Velto::Runeclash::Data::TypeDice;

using SkillModelTest = OwnershipFixture;

// A skill the record does not hold starts closed at 0; only a gain opens it, and only an open skill levels.
TEST_F(SkillModelTest, AClosedSkillLevelsOnlyOnceOpened) {
    // Damage has id 38 and Focus id 30, so this record opens Focus at 3 and says nothing about
    // Damage.
    Make({{SkillType::Damage}, {SkillType::Focus}}, {{"30", true, 3}});
    auto damage = Skill(SkillType::Damage);
    EXPECT_FALSE(damage->IsOpen());
    EXPECT_EQ(damage->Level(), 0);
    EXPECT_TRUE(Skill(SkillType::Focus)->IsOpen());
    EXPECT_EQ(Skill(SkillType::Focus)->Level(), 3);

    int levelEvents = 0;
    int openEvents = 0;
    damage->LevelIncreasedEvent().Add([&] { ++levelEvents; });
    damage->OpenedEvent().Add([&] { ++openEvents; });
    struct Step {
        const char* what;
        void (*act)(ISkill&);
        bool open;
        int level;
        int levelEvents;
        int openEvents;
    };
    // The steps act on one and the same skill, so their order matters and the expected event
    // counts are running totals. The second Open must leave openEvents at 1, and the refused
    // IncreaseLevel must not raise its event either.
    for (const Step& step : {
             Step{"IncreaseLevel while closed", [](ISkill& s) { s.IncreaseLevel(); }, false, 0, 0, 0},
             Step{"Open", [](ISkill& s) { s.Open(); }, true, 0, 0, 1},
             Step{"Open twice", [](ISkill& s) { s.Open(); }, true, 0, 0, 1},
             Step{"IncreaseLevel once open", [](ISkill& s) { s.IncreaseLevel(); }, true, 1, 1, 1},
         }) {
        SCOPED_TRACE(step.what);
        step.act(*damage);
        EXPECT_EQ(damage->IsOpen(), step.open);
        EXPECT_EQ(damage->Level(), step.level);
        EXPECT_EQ(levelEvents, step.levelEvents);
        EXPECT_EQ(openEvents, step.openEvents);
    }
}

// AddOpenSkill opens and levels in one go, unlike a bare Open, which leaves the level at 0.
TEST_F(SkillModelTest, AGainOpensAClosedSkillAtLevelOneAndSavesIt) {
    Make({{SkillType::Damage}});
    auto damage = Skill(SkillType::Damage);
    open->AddOpenSkill(damage.get());
    EXPECT_TRUE(damage->IsOpen());
    EXPECT_EQ(damage->Level(), 1);
    EXPECT_EQ(saver.saved, (std::vector<SkillSaveData>{{"38", true, 1}}));
}

TEST_F(SkillModelTest, ASkillListedTwiceStopsTheCreation) {
    // The registry starts empty, so the clash can come only from the repeated id within the new
    // list.
    Make({});
    auto config = SkillConfigTypes::Create(SkillType::Damage, "38", SkillTriggerType::OnLevelComplete,
                                           SkillCategoryType::General);
    SkillCollectionConfig catalogue({config, config});
    SkillFactory factory(open.get(), levels.get());
    SkillCreator creator(&factory, &catalogue);
    // Creation and registration stand in one expression, so the test accepts the exception from
    // either of them.
    EXPECT_THROW(registry->AddSpell(creator.CreateAll()), std::invalid_argument);
}

// Every catalogue type builds its own class, reading its level from the record.
TEST_F(SkillModelTest, TheShippedCatalogueMakesOneSkillPerTypeInCatalogueOrder) {
    auto& scene = SceneService<SkillManager>();
    const auto all = scene.GetAllSpell();
    ASSERT_EQ(all.size(), 49u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Ids and enum values both run from 1 without a gap, so a new type has to be added at the
        // matching place in the catalogue, and the count of 49 raised with it.
        EXPECT_EQ(all[i]->UId(), std::to_string(i + 1));
        EXPECT_EQ(static_cast<std::size_t>(all[i]->SkillConfig().GetSkillType()), i + 1);
        // Addresses are compared, not contents: a skill refers to the catalogue's own config
        // object and holds no copy of it.
        EXPECT_EQ(&all[i]->SkillConfig(),
                  Project<Velto::Runeclash::Data::GameBalance>().SkillCollection->Spells()[i].get());
    }
}

TEST_F(SkillModelTest, SkillsAtTheHighestLevelAreLeftOutOfTheGrowingOnes) {
    // A saved 9 is read as 5.
    Make({{SkillType::Damage}, {SkillType::Focus}, {SkillType::Charge}, {SkillType::Warcry}},
         {{"38", true, 4}, {"30", true, 5}, {"24", true, 9}});
    std::vector<std::string> ids;
    for (const auto& skill : registry->GetAllSpellWithoutLevelMax()) {
        ids.push_back(skill->UId());
    }
    // Damage at 4 can still grow, and so can Warcry, which has no entry and stands at 0. Focus at
    // 5 and Charge, read as 5, are left out.
    EXPECT_EQ(ids, (std::vector<std::string>{"38", "29"}));
    // No gain passes the highest level.
    open->AddOpenSkill(Skill(SkillType::Focus).get());
    EXPECT_EQ(Skill(SkillType::Focus)->Level(), 5);
    EXPECT_TRUE(analytics.Calls().empty());
}

struct DescriptionCase {
    const char* name;
    std::string text;
    bool colored;
    std::string expected;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const DescriptionCase& c, std::ostream* out) {
    *out << c.name;
}

class DescriptionTest : public testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionTest, TheActionSpanIsFilledAndColouredWhereverItStands) {
    const DescriptionCase& c = GetParam();
    StatDescriptionData stat;
    // Each channel becomes two hex digits of its value times 255. 0.5 gives 127.5, which is
    // rounded up to 128, hence the 80 in FF8000FF.
    stat.Color = {1.0f, 0.5f, 0.0f, 1.0f};
    stat.Description = c.text;
    stat.ShortDescription = "short <(#)>";
    // Whole numbers are written without decimals, so 25.0f at index 0 appears as 25.
    stat.ValuesForLevel = {25.0f, 0.5f, 3.0f, 4.0f, 5.0f};
    EXPECT_EQ(stat.GetDescription(0, false, c.colored), c.expected);
}

// A span counts as an action span only if the placeholder stands inside its brackets. Filling it
// removes the brackets and keeps the other characters, as in <+(#)%> to +25%. Spans without the
// placeholder keep their brackets, even when colouring is on.
INSTANTIATE_TEST_SUITE_P(
    Templates, DescriptionTest,
    testing::Values(
        DescriptionCase{"Plain", "Damage <+(#)%> now", false, "Damage +25% now"},
        DescriptionCase{"Coloured", "Damage <+(#)%> now", true, "Damage <color=#FF8000FF>+25%</color> now"},
        DescriptionCase{"WithoutPlaceholder", "Damage <more> now", false, "Damage <more> now"},
        DescriptionCase{"WithoutPlaceholderColoured", "Damage <more> now", true, "Damage <more> now"},
        DescriptionCase{"PlaceholderOutsideBrackets", "Damage (#) <more>", true, "Damage (#) <more>"},
        DescriptionCase{"SpanTwice", "<(#)%> and again <(#)%>", false, "25% and again 25%"},
        DescriptionCase{"SpanTwiceColoured", "<(#)%>, <(#)%>", true,
                        "<color=#FF8000FF>25%</color>, <color=#FF8000FF>25%</color>"},
        // Inner pairs come first: the inner span is the action span, the outer brackets stay.
        DescriptionCase{"Nested", "<a <(#)> b>", false, "<a 25 b>"},
        DescriptionCase{"FirstSpanWithPlaceholder", "<x> <y (#)>", false, "<x> y 25"}),
    [](const testing::TestParamInfo<DescriptionCase>& info) { return std::string(info.param.name); });

// The index is clamped to the table: -3 takes the first value, 25, and 7 takes the fifth, 5. The
// second argument chooses the short text, which is filled in the same way.
TEST(DescriptionValueTest, TheValueIsThatOfTheIndexOrTheNearest) {
    StatDescriptionData stat;
    stat.Description = "<(#)>";
    stat.ShortDescription = "short <(#)>";
    stat.ValuesForLevel = {25.0f, 0.5f, 3.0f, 4.0f, 5.0f};
    EXPECT_EQ(stat.GetDescription(1, false, false), "0.5");
    EXPECT_EQ(stat.GetDescription(1, true, false), "short 0.5");
    EXPECT_EQ(stat.GetDescription(-3, false, false), "25");
    EXPECT_EQ(stat.GetDescription(7, false, false), "5");
}

TEST(CategoryDiceTest, CategoriesTieToTheirDieColour) {
    struct Case {
        SkillCategoryType category;
        TypeDice equalType;
    };
    // The cast 9 is no named category and stands for values outside the enum, which must fall back
    // to noUse.
    for (const Case& c :
         {Case{SkillCategoryType::General, TypeDice::blue}, Case{SkillCategoryType::Orange, TypeDice::noUse},
          Case{SkillCategoryType::Yellow, TypeDice::yellow}, Case{SkillCategoryType::Green, TypeDice::green},
          Case{SkillCategoryType::Blue, TypeDice::blue}, Case{SkillCategoryType::Purple, TypeDice::purple},
          Case{static_cast<SkillCategoryType>(9), TypeDice::noUse}}) {
        SCOPED_TRACE(static_cast<int>(c.category));
        EXPECT_EQ(SkillCategoryTypeEqualDiceType::GetEqualTypeDice(c.category), c.equalType);
        for (const TypeDice die : {TypeDice::blue, TypeDice::green, TypeDice::purple, TypeDice::yellow,
                                   TypeDice::teal, TypeDice::noUse}) {
            // Equal is stricter than the lookup. General looks up as blue yet matches no die, not
            // even the blue one, and a category that looks up as noUse does not match the noUse
            // die.
            const bool colour = c.category != SkillCategoryType::General &&
                                c.category != SkillCategoryType::Orange && c.equalType != TypeDice::noUse;
            EXPECT_EQ(SkillCategoryTypeEqualDiceType::Equal(c.category, die), colour && die == c.equalType);
        }
    }
}

}  // namespace
}  // namespace skills_test
