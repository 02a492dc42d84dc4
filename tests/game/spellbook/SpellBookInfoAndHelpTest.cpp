/*
 * Drives the spell book's info window and help panel through the shared fixture and checks what
 * the player would see. Each test calls MakeBook first, because the panel, skills and dice it
 * reads are built there. ShowBook is needed only where a slot or button is pressed; the die
 * preview tests call the info window's Show directly with a skill. Results are read from the
 * widgets themselves, and close or completion events are counted with captured integers.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SpellBookFixture.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/ThresholdEvolutionsManager.h"

namespace spellbook_test {
namespace {

using SpellBookInfoTest = SpellBookFixture;

// The enum's number as decimal text. The same text keys the saved entries and ends the displayed
// name, so entries and expectations must both be built from it.
std::string Id(SkillType type) {
    return std::to_string(static_cast<int>(type));
}

TEST_F(SpellBookInfoTest, TheInfoWindowShowsTheSkillsValuesAtItsLevel) {
    // The saved entry opens the skill at level 3, which the three lit stars and the stat value
    // below depend on.
    MakeBook({{SkillType::MidasTouch, SkillCategoryType::General}}, {{Id(SkillType::MidasTouch), true, 3}});
    ShowBook();
    Press(SlotOf(SkillType::MidasTouch).gameObject());
    ASSERT_TRUE(Info().gameObject().activeSelf());
    EXPECT_EQ(Info()._spellName.Get()->text(), "Skill" + Id(SkillType::MidasTouch));
    EXPECT_EQ(Info()._starsContainer.Get()->LitCount(), 3);
    const std::string& stats = Info()._stats.Get()->text();
    // The stat text grows by ten a level, so level 3 must give 30. Looking for 20 as well catches
    // a window that shows the value of level 2 instead.
    EXPECT_NE(stats.find("30"), std::string::npos) << stats;
    EXPECT_EQ(stats.find("20"), std::string::npos) << stats;
    EXPECT_EQ(stats.back(), '\n');
    EXPECT_EQ(Info()._skillImage.Get()->sprite(), "Icon/gem");
    EXPECT_EQ(Info()._skillBorderImg.Get()->sprite(),
              panel->_skillBookSlotConfig.GetSprites(SkillCategoryType::General).CircleBorder);
    EXPECT_FALSE(Info().ShowsPreview());  // a General skill has no die

    // The handler is added after the window opens, so the count covers just this one close.
    int closed = 0;
    panel->InfoPanelCloseButtonClicked.Add([&] { ++closed; });
    Press("InfoBack");
    EXPECT_FALSE(Info().gameObject().activeSelf());
    EXPECT_EQ(closed, 1);
}

// Which categories show a die preview, and its name: the shipped dice are blue, green, purple, yellow.
TEST_F(SpellBookInfoTest, OnlyASkillOfAColourWithADieShowsThePreview) {
    struct Case {
        SkillCategoryType category;
        bool preview;
        std::string dieName;
    };
    MakeBook({{SkillType::MidasTouch, SkillCategoryType::Blue},
              {SkillType::FortressResilience, SkillCategoryType::Yellow},
              {SkillType::WaveBreaker, SkillCategoryType::Orange},
              {SkillType::AdrenalineRush, SkillCategoryType::General}});
    // Runs parallel to the cases below: types[i] must be the skill that MakeBook was given with
    // cases[i].category.
    const SkillType types[] = {SkillType::MidasTouch, SkillType::FortressResilience, SkillType::WaveBreaker,
                               SkillType::AdrenalineRush};
    const Case cases[] = {{SkillCategoryType::Blue, true, "blue Dice"},
                          {SkillCategoryType::Yellow, true, "yellow Dice"},
                          {SkillCategoryType::Orange, false, ""},
                          {SkillCategoryType::General, false, ""}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].category));
        Info().Show(Skill(types[i]));
        EXPECT_EQ(Info().ShowsPreview(), cases[i].preview);
        // The plain background is the exact opposite of the preview, so one of the two is active
        // in each case.
        EXPECT_EQ(Info()._bgWithoutRaw.Get()->activeSelf(), !cases[i].preview);
        // The die name is compared only when a preview is expected; the empty names in the other
        // cases are never read.
        if (cases[i].preview) {
            EXPECT_EQ(Info()._diceName.Get()->text(), cases[i].dieName);
        }
        // Hides the window so that the next case starts from a closed one.
        Info().Hide();
    }
}

TEST_F(SpellBookInfoTest, AColourNoDieHasShowsNoPreview) {
    // Builds a separate GameBalance so that purple can be erased without changing the app's own.
    // It is declared before the controller, which takes a raw pointer to it, and so is destroyed
    // after it.
    auto balance = std::make_shared<Velto::Runeclash::Data::GameBalance>(_app.Balance());
    std::erase_if(balance->DiceIds,
                  [](const auto& die) { return die.TypeDice == Velto::Runeclash::Data::TypeDice::purple; });
    Velto::DiceConfigsController withoutPurple(
        balance.get(), &Project<Velto::Runeclash::Data::ThresholdEvolutionsManager>());
    // The skill's colour is still Purple; only the dice list lacks it. The preview therefore
    // depends on a die being found, not on the category alone.
    MakeBook({{SkillType::MidasTouch, SkillCategoryType::Purple}}, {}, &withoutPurple);
    Info().Show(Skill(SkillType::MidasTouch));
    EXPECT_FALSE(Info().ShowsPreview());
    EXPECT_TRUE(Info()._bgWithoutRaw.Get()->activeSelf());
}

TEST_F(SpellBookInfoTest, TheHelpPanelWalksItsThreePagesAndClosesPastTheLast) {
    MakeBook({{SkillType::MidasTouch}});
    ShowBook();
    int completed = 0;
    panel->HelpPanelTutorialCompleted.Add([&] { ++completed; });
    Press("Help");
    ASSERT_TRUE(Help().gameObject().activeSelf());
    ASSERT_EQ(Help()._pages.size(), 3u);
    // Judges a page by its first object alone, so each page needs at least one object.
    const auto pageShown = [&](std::size_t page) {
        return Help()._pages[page].Objects.front().Get()->activeSelf();
    };
    EXPECT_TRUE(pageShown(0));
    EXPECT_FALSE(pageShown(1));
    EXPECT_EQ(Help()._nextButtonText.Get()->text(), layout.nextButtonText);
    // Two presses go from page 0 to page 2, the last, where the button's label changes.
    Press("HelpNext");
    Press("HelpNext");
    EXPECT_EQ(Help().CurrentPage(), 2);
    EXPECT_TRUE(pageShown(2));
    EXPECT_FALSE(pageShown(0));
    EXPECT_EQ(Help()._nextButtonText.Get()->text(), layout.nextButtonLastPageText);
    // On the last page the same button closes the panel and reports completion instead of moving
    // on.
    Press("HelpNext");
    EXPECT_FALSE(Help().gameObject().activeSelf());
    EXPECT_EQ(completed, 1);

    // Opened again it starts on the first page with the ordinary label; closing raises nothing.
    Press("Help");
    EXPECT_EQ(Help().CurrentPage(), 0);
    EXPECT_EQ(Help()._nextButtonText.Get()->text(), layout.nextButtonText);
    Press("HelpClose");
    EXPECT_FALSE(Help().gameObject().activeSelf());
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace spellbook_test
