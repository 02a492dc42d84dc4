/*
 * Runs the whole spell book screen against a fake gem purse, a fake free-skill timer and scripted
 * draws. A test builds the book with MakeBook, sets gems and draws, shows the book, then presses
 * buttons or changes skills and steps time forward. A gain travels from a purchase, the free
 * button or a direct AddOpenSkill call to the slot's place in the grid, and the two offers also
 * play the open or upgrade clip. Creation order and grid order are separate, so tests look slots
 * up by skill or grid index as needed.
 */
#include "game/UI/SpellBook/SpellBookPanel.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpellBookFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/UI/UIPanels.h"

namespace spellbook_test {
namespace {

using Velto::Runeclash::UI::UIPanels;

using SpellBookPanelTest = SpellBookFixture;

// The letter stands for the category that Catalogue() gives the skill and the digit for its place
// among that category's entries there.
const SkillType kG1 = SkillType::MidasTouch;
const SkillType kB1 = SkillType::FortressResilience;
const SkillType kG2 = SkillType::WaveBreaker;
const SkillType kP1 = SkillType::AdrenalineRush;
const SkillType kB2 = SkillType::CriticalFocus;
const SkillType kG3 = SkillType::TimeWarp;
const SkillType kO1 = SkillType::AutoRepair;

// Gives the id used in saved entries, compared with UId() and appended to the displayed name.
std::string Id(SkillType type) {
    return std::to_string(static_cast<int>(type));
}

// General 1, Blue 2 (the shipped category order is General, Blue, Green, Purple, Yellow, Orange).
std::vector<SkillEntry> Catalogue() {
    // The categories are interleaved on purpose: catalogue order differs from category order, so a
    // grid that was left unsorted would be noticed.
    return {{kG1, SkillCategoryType::General}, {kB1, SkillCategoryType::Blue},
            {kG2, SkillCategoryType::General}, {kP1, SkillCategoryType::Purple},
            {kB2, SkillCategoryType::Blue},    {kG3, SkillCategoryType::General},
            {kO1, SkillCategoryType::Orange}};
}

TEST_F(SpellBookPanelTest, TheScreenReportsItsTypeAndStartsHidden) {
    MakeBook(Catalogue());
    EXPECT_EQ(panel->PanelType(), UIPanels::SpellBook);
    // Pins the number as well as the name, so that inserting an enum value before it fails here.
    EXPECT_EQ(static_cast<int>(panel->PanelType()), 16);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // Slots are made when the book is shown, not when it is built.
    EXPECT_TRUE(panel->CreatedSlots().empty());
}

// Open skills by category order, higher level first, ties in catalogue order; closed, then empty slots.
TEST_F(SpellBookPanelTest, TheGridSortsByCategoryThenLevelAndKeepsEverySlotOnce) {
    // General comes first with kG3 at level 4, then kG1 and kG2 tied at 2 in catalogue order. Blue
    // follows with kB2 at 5 and kB1 at 3, then Orange. kP1 has no entry and stays closed, so it
    // goes after kO1 even though Purple precedes Orange among open skills.
    MakeBook(Catalogue(), {{Id(kG1), true, 2},
                           {Id(kB1), true, 3},
                           {Id(kG2), true, 2},
                           {Id(kB2), true, 5},
                           {Id(kG3), true, 4},
                           {Id(kO1), true, 1}});
    ShowBook();
    ASSERT_EQ(panel->CreatedSlots().size(), 7u + SpellBookPanel::kEmptySlots);
    const auto grid = panel->GridSlots();
    ASSERT_EQ(grid.size(), panel->CreatedSlots().size());
    // A set drops repeats, so equal sizes prove that no slot is listed twice. With the size check
    // above, none can be missing either.
    EXPECT_EQ(std::set<SpellBookSlot*>(grid.begin(), grid.end()).size(), grid.size());
    const std::vector<SkillType> expected{kG3, kG1, kG2, kB2, kB1, kO1, kP1};
    // The loop index is the grid position. The null check is an ASSERT because the next line
    // dereferences the skill.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NE(grid[i]->Skill(), nullptr) << i;
        EXPECT_EQ(grid[i]->Skill()->UId(), Id(expected[i])) << "grid position " << i;
    }
    for (std::size_t i = expected.size(); i < grid.size(); ++i) {
        EXPECT_EQ(grid[i]->Skill(), nullptr) << i;
    }
    // The tutorial's slots keep creation order.
    EXPECT_EQ(panel->GetSpellSlot(0).Skill()->UId(), Id(kG1));
}

TEST_F(SpellBookPanelTest, SlotsShowOpenClosedAndEmptyCells) {
    MakeBook(Catalogue(), {{Id(kB1), true, 3}});
    ShowBook();
    SpellBookSlot& open = SlotOf(kB1);
    EXPECT_TRUE(open._openGo.Get()->activeSelf());
    EXPECT_EQ(open._abilityNameText.Get()->text(), "Skill" + Id(kB1));
    EXPECT_EQ(open._starsContainer.Get()->LitCount(), 3);
    EXPECT_EQ(open._spellIcon.Get()->sprite(), "Icon/star");
    EXPECT_TRUE(open._cubeImg.Get()->enabled());  // a Blue skill shows its die

    SpellBookSlot& closed = SlotOf(kG1);
    // A closed slot still holds its skill and only its open view is off; an empty one has no skill
    // at all.
    EXPECT_FALSE(closed._openGo.Get()->activeSelf());
    SpellBookSlot& empty = *panel->CreatedSlots().back();
    EXPECT_EQ(empty.Skill(), nullptr);
    EXPECT_FALSE(empty._openGo.Get()->activeSelf());

    // Taps on closed or empty cells do nothing; an open one opens its info window.
    Press(closed.gameObject());
    EXPECT_FALSE(Info().gameObject().activeSelf());
    Press(panel->GridSlots()[2]->gameObject());
    EXPECT_FALSE(Info().gameObject().activeSelf());
    Press(open.gameObject());
    ASSERT_TRUE(Info().gameObject().activeSelf());
    EXPECT_EQ(Info().Shown(), open.Skill());
}

TEST_F(SpellBookPanelTest, ShowingTheBookAgainLeavesOneListenerPerSlotAndReturnsSlotsToThePool) {
    MakeBook(Catalogue(), {{Id(kB1), true, 1}});
    // Four rounds of showing and hiding would pile up listeners or children if hiding did not undo
    // what showing adds.
    for (int i = 0; i < 4; ++i) {
        ShowBook();
        HideBook();
    }
    ShowBook();
    EXPECT_EQ(panel->CreatedSlots().size(), 7u + SpellBookPanel::kEmptySlots);
    EXPECT_EQ(panel->_slotsContainer.Get()->transform().childCount(), 7 + SpellBookPanel::kEmptySlots);
    for (SpellBookSlot* slot : panel->CreatedSlots()) {
        // Closed skills have a listener too, so the missing listener is not what makes a tap on
        // them do nothing. Only cells without a skill have none.
        const std::size_t expected = slot->Skill() != nullptr ? 1u : 0u;
        EXPECT_EQ(slot->_button.Get()->onClick().ListenerCount(), expected);
    }
    // Despite its name this counts closes. A second listener left on the slot or the close button
    // could raise it above one.
    int infoShown = 0;
    Info().CloseButtonClicked.Add([&] { ++infoShown; });
    Press(SlotOf(kB1).gameObject());
    Press("InfoClose");
    EXPECT_EQ(infoShown, 1);
    EXPECT_FALSE(Info().gameObject().activeSelf());
}

TEST_F(SpellBookPanelTest, SlotsFadeInByCreationOrder) {
    MakeBook(Catalogue());
    ShowBook();
    EXPECT_LT(panel->CreatedSlots().front()->FadeGroup()->alpha(), 1.0f);
    // Long enough for the first slot's fade to finish but not the last one's, which shows that the
    // fades are staggered.
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(panel->CreatedSlots().front()->FadeGroup()->alpha(), 1.0f);
    EXPECT_LT(panel->CreatedSlots().back()->FadeGroup()->alpha(), 1.0f);
}

TEST_F(SpellBookPanelTest, APurchaseWithEnoughGemsSpendsThemMovesTheSlotAndPlaysTheOpenClip) {
    MakeBook(Catalogue(), {{Id(kG1), true, 1}});
    // Fixes the next draw so that the test knows which skill the purchase brings.
    NextDraws({kG3});
    bookGems.Set(950);
    ShowBook();
    EXPECT_EQ(panel->_currencyText.Get()->text(), "950");
    EXPECT_EQ(Buy()._costText.Get()->text(), "100");
    // With only kG1 open, the closed skills follow in catalogue order, which puts kG3 at index 5.
    // The purchase must bring it forward to 1.
    const int closedAt = GridIndexOf(SlotOf(kG3));
    EXPECT_GT(closedAt, 1);
    Press("Buy");

    // The first purchase costs 100, so 950 - 100 = 850, and the next one is priced at 200.
    EXPECT_EQ(bookGems.amount, 850);
    EXPECT_EQ(panel->_currencyText.Get()->text(), "850");
    EXPECT_EQ(Buy()._costText.Get()->text(), "200");
    EXPECT_TRUE(Skill(kG3)->IsOpen());
    EXPECT_EQ(GridIndexOf(SlotOf(kG3)), 1);  // beside the other General skill, after it (same level)
    EXPECT_TRUE(SlotOf(kG3)._openGo.Get()->activeSelf());
    ASSERT_TRUE(OpenPanel().gameObject().activeSelf());
    EXPECT_EQ(OpenPanel().PlayingState(), "Open");
    EXPECT_EQ(OpenPanel().Spell(), Skill(kG3).get());
    EXPECT_FALSE(OpenPanel()._secondSlot.Get()->gameObject().activeSelf());  // no level before the opening
    // The extra 0.1 s steps past the clip's end, where the panel hides itself.
    StepSeconds(layout.openClip.length + 0.1f);
    EXPECT_FALSE(OpenPanel().gameObject().activeSelf());
}

TEST_F(SpellBookPanelTest, WithoutEnoughGemsThePurchaseButtonIsDimmedUntilTheGemsCoverIt) {
    MakeBook(Catalogue());
    NextDraws({kG1});
    // One gem short of the first price of 100, to test the exact limit.
    bookGems.Set(99);
    ShowBook();
    engine::ui::CanvasGroup& group = *Buy()._canvasGroup.Get();
    EXPECT_FLOAT_EQ(group.alpha(), BuyRandomSpellButton::kDisabledAlpha);
    EXPECT_FALSE(group.interactable());
    Press("Buy");
    EXPECT_EQ(bookGems.amount, 99);
    EXPECT_FALSE(Skill(kG1)->IsOpen());
    EXPECT_FALSE(OpenPanel().gameObject().activeSelf());

    // Reaching exactly 100 is enough. The button lights up without being shown again, so it has to
    // follow changes in the gem count.
    bookGems.Add(1);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    Press("Buy");
    EXPECT_EQ(bookGems.amount, 0);
    EXPECT_TRUE(Skill(kG1)->IsOpen());
}

// A purchase while the open animation runs is made, and the panel starts again on it.
TEST_F(SpellBookPanelTest, APurchaseDuringTheOpenAnimationIsKeptAndRestartsThePanel) {
    MakeBook(Catalogue());
    NextDraws({kG1, kG2});
    bookGems.Set(1000);
    ShowBook();
    Buy()._button.Get()->Click();
    Step();
    // Leaves the first clip part way through, so that the second purchase interrupts it.
    StepSeconds(1.5f);
    Buy()._button.Get()->Click();
    Step();
    EXPECT_TRUE(Skill(kG1)->IsOpen());
    EXPECT_TRUE(Skill(kG2)->IsOpen());
    // The two purchases cost 100 and 200, so 1000 - 300 = 700 gems are left.
    EXPECT_EQ(bookGems.amount, 700);
    EXPECT_EQ(OpenPanel().Spell(), Skill(kG2).get());
    // The first clip would have hidden the panel 1 s from here.
    StepSeconds(layout.openClip.length - 0.3f);
    // This is 0.3 s before the second clip ends and 1.2 s after the first would have ended. A hide
    // left over from the first clip would therefore have closed the panel by now.
    EXPECT_TRUE(OpenPanel().gameObject().activeSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(OpenPanel().gameObject().activeSelf());
}

// Level 2 to 3: the first slot shows level 1 beside the level before the gain, then switches to 3.
TEST_F(SpellBookPanelTest, AnUpgradeShowsLevelOneThenTheNewLevel) {
    // With one skill in the catalogue the draw can bring nothing else, so no draw has to be
    // scripted.
    MakeBook({{kB1, SkillCategoryType::Blue}}, {{Id(kB1), true, 2}});
    bookGems.Set(1000);
    ShowBook();
    Buy()._button.Get()->Click();
    Step();
    ASSERT_EQ(Skill(kB1)->Level(), 3);
    EXPECT_EQ(OpenPanel().PlayingState(), "Upgrade");
    SpellBookSlot& first = *OpenPanel()._firstSlot.Get();
    SpellBookSlot& second = *OpenPanel()._secondSlot.Get();
    // The purchase has already raised the skill to 3. The slots hold views of it: the first fixed
    // at level 1, the second one below the current level, 3 - 1 = 2.
    EXPECT_EQ(first.Skill()->Level(), 1);
    EXPECT_EQ(second.Skill()->Level(), 2);
    EXPECT_TRUE(second.gameObject().activeSelf());
    EXPECT_EQ(second._starsContainer.Get()->LitCount(), 2);
    // The old text belongs to level 2, hence 20, while the new text starts from level 1, hence 10,
    // and changes later together with the first slot.
    EXPECT_EQ(OpenPanel()._oldStatText.Get()->text(), "Hits for 20\n");
    EXPECT_NE(OpenPanel()._newStatText.Get()->text().find("10"), std::string::npos);

    float changeAt = 0.0f;
    // Takes the moment of the switch from the layout, so retiming the clip does not break the
    // test.
    for (const auto& event : layout.upgradeClip.events) {
        if (event.function == OpenSkillPanel::kChageSlot) {
            changeAt = event.time;
        }
    }
    StepSeconds(changeAt + 0.05f);
    // The slot is fetched again and must now show the real level 3, with its stat of 30 replacing
    // the 10.
    EXPECT_EQ(OpenPanel()._firstSlot.Get()->Skill()->Level(), 3);
    EXPECT_NE(OpenPanel()._newStatText.Get()->text().find("30"), std::string::npos);
    StepSeconds(0.3f);
    EXPECT_EQ(OpenPanel()._firsSlotStarContainer.Get()->LitCount(), 3);
}

TEST_F(SpellBookPanelTest, TheFreeSkillComesThroughTheTimerWithoutGems) {
    MakeBook(Catalogue());
    NextDraws({kB2});
    // With no gems at all, a free skill that was charged for could not be had.
    bookGems.Set(0);
    ShowBook();
    ASSERT_TRUE(panel->RewardButtonPressable());
    Press("FreeSkill");
    EXPECT_TRUE(Skill(kB2)->IsOpen());
    EXPECT_EQ(bookGems.amount, 0);
    // Taking the skill also uses up the timer's readiness, which is why the button refuses below.
    EXPECT_EQ(timer.taken, 1);
    EXPECT_EQ(OpenPanel().Spell(), Skill(kB2).get());

    // Not ready: the button refuses until the timer is ready again.
    EXPECT_FALSE(panel->RewardButtonPressable());
    EXPECT_FALSE(panel->_rewardSkillButton.Get()->_button.Get()->interactable());
    timer.SetReady(true);
    EXPECT_TRUE(panel->RewardButtonPressable());
}

TEST_F(SpellBookPanelTest, WithoutATimerTheFreeButtonIsHidden) {
    MakeBook(Catalogue());
    // Replaces the timer that MakeBook supplied. It must come before ShowBook, which decides
    // whether the button appears.
    panel->Init(nullptr);
    ShowBook();
    EXPECT_FALSE(panel->_rewardSkillButton.Get()->gameObject().activeSelf());
    EXPECT_FALSE(panel->RewardButtonPressable());
}

// The draw's list is not empty (an open skill below the top level) but no level has a weight, so the free
// skill brings none: the press opens nothing and keeps the timer ready.
TEST_F(SpellBookPanelTest, AFreeSkillThatBringsNothingOpensNothing) {
    MakeBook({{kG1, SkillCategoryType::General}}, {{Id(kG1), true, 2}});
    // Set after MakeBook and before the press, so the draw has to read the weights as they are
    // now. The open skill is at level 2, whose weight is zero like the rest.
    order = RandomSkillOrderConfig({}, {{0, 0.0f}, {1, 0.0f}, {2, 0.0f}, {3, 0.0f}, {4, 0.0f}});
    ShowBook();
    ASSERT_TRUE(panel->RewardButtonPressable());
    Press("FreeSkill");
    EXPECT_FALSE(OpenPanel().gameObject().activeSelf());
    // The timer must be consumed only after a skill was really gained; otherwise the player would
    // lose the free turn for nothing.
    EXPECT_EQ(timer.taken, 0);
    EXPECT_TRUE(timer.ready);
    EXPECT_EQ(Skill(kG1)->Level(), 2);
}

// A catalogue below the top level but with nothing that may be drawn (a colour the player lacks, and
// Orange): both offers stay off, however many gems there are.
TEST_F(SpellBookPanelTest, BothOffersAreOffWhileNothingCanBeDrawn) {
    MakeBook({{kB1, SkillCategoryType::Blue}, {kO1, SkillCategoryType::Orange}});
    // Id 1 is the blue die. Without it kB1 cannot be drawn, and Orange is not drawable whatever
    // dice are owned.
    dice.owned = {2, 3, 4};  // no blue die
    bookGems.Set(5000);
    ShowBook();
    Buy().UpdateInfo();
    EXPECT_FALSE(Buy()._canvasGroup.Get()->interactable());
    EXPECT_FALSE(panel->RewardButtonPressable());
    Press("Buy");
    Press("FreeSkill");
    EXPECT_EQ(bookGems.amount, 5000);
    EXPECT_FALSE(OpenPanel().gameObject().activeSelf());

    // The last drawable skill reaching the top turns the offers off at once.
    HideBook();
    // The dice change while the book is hidden, and showing it again works out both offers afresh.
    dice.owned = {1, 2, 3, 4};
    ShowBook();
    EXPECT_TRUE(panel->RewardButtonPressable());
    EXPECT_TRUE(Buy()._canvasGroup.Get()->interactable());
    // The first click opens kB1 at level 1 and the other four raise it to 5, the top level. That
    // leaves only the Orange skill, so both offers go off though kO1 is still closed.
    for (int i = 0; i < 5; ++i) {
        Buy()._button.Get()->Click();
        Step();
    }
    EXPECT_EQ(Skill(kB1)->Level(), 5);
    EXPECT_FALSE(Buy()._canvasGroup.Get()->interactable());
    EXPECT_FALSE(panel->RewardButtonPressable());
}

// Switching the purchase component off drops its own listeners only: the button's click sound stays.
TEST_F(SpellBookPanelTest, SwitchingThePurchaseOffKeepsTheClickSound) {
    MakeBook(Catalogue());
    NextDraws({kG1, kG2});
    bookGems.Set(1000);
    ShowBook();
    engine::ui::Button& button = *Buy()._button.Get();
    int clicks = 0;
    // Stands in for the click sound: a listener that the purchase component did not add and must
    // not remove.
    button.onClick().AddListener([&] { ++clicks; });
    // Counted with both listeners present, so switching off must give exactly one fewer and
    // switching on must restore this number.
    const std::size_t before = button.onClick().ListenerCount();

    Buy().SetEnabled(false);
    EXPECT_EQ(button.onClick().ListenerCount(), before - 1);
    button.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bookGems.amount, 1000);
    EXPECT_FALSE(Skill(kG1)->IsOpen());

    Buy().SetEnabled(true);
    EXPECT_EQ(button.onClick().ListenerCount(), before);
    button.Click();
    EXPECT_EQ(clicks, 2);
    // 1000 - 100 = 900. Had switching on subscribed twice, one click would have bought two skills
    // and left 700.
    EXPECT_EQ(bookGems.amount, 900);  // one purchase per click
}

TEST_F(SpellBookPanelTest, OpeningASkillWhileTheBookIsShownMovesItsSlotAtOnce) {
    MakeBook(Catalogue(), {{Id(kG1), true, 1}});
    ShowBook();
    SpellBookSlot& slot = SlotOf(kB2);
    EXPECT_EQ(GridIndexOf(slot), 4);  // the closed skills follow the open one in catalogue order
    // Opens the skill directly, with no purchase, so the grid can only learn of it from the
    // collection of open skills.
    open->AddOpenSkill(Skill(kB2).get());
    EXPECT_EQ(GridIndexOf(slot), 1);
    EXPECT_TRUE(slot._openGo.Get()->activeSelf());
    open->AddOpenSkill(Skill(kG2).get());
    // kG2 opens at level 1 and, being General, takes index 1 behind kG1. That pushes the Blue slot
    // from 1 to 2.
    EXPECT_EQ(GridIndexOf(slot), 2);
}

TEST_F(SpellBookPanelTest, HidingTheBookStopsTheOpenAnimationAndFollowsNoMoreGains) {
    MakeBook(Catalogue());
    NextDraws({kG1});
    bookGems.Set(1000);
    ShowBook();
    Buy()._button.Get()->Click();
    Step();
    // Hides the book while the clip is still running, which must not carry on or reappear at the
    // next showing.
    HideBook();
    EXPECT_TRUE(panel->CreatedSlots().empty());
    open->AddOpenSkill(Skill(kG2).get());  // no slot listens: nothing to sort, nothing breaks
    ShowBook();
    EXPECT_FALSE(OpenPanel().gameObject().activeSelf());
    // The skill gained while hidden is picked up on showing again. Both are General at level 1, so
    // catalogue order puts kG1 before kG2.
    EXPECT_EQ(GridIndexOf(SlotOf(kG1)), 0);
    EXPECT_EQ(GridIndexOf(SlotOf(kG2)), 1);
}

}  // namespace
}  // namespace spellbook_test
