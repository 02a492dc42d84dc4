/*
 * Boots the game scene and drives the shell around a battle: the tab bar, the settings screen, the
 * lobby, the way out of a round and the reward timers. The level given to Boot decides the
 * starting point: level 0 opens in battle with the tab bar hidden, level 3 opens in the lobby with
 * every tab unlocked. Tests that go on after a round call EndRound and then ContinueToLobby, which
 * finds its way by the end screen that is up. Taps go through touch routing, while some checks
 * call the methods directly to repeat a call or reach a tab that takes no press.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Core/ISController.h"
#include "game/Core/KeySwiper.h"
#include "game/Core/ScreenButtonPresser.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Templates/EndRewardTemplateBuilder.h"
#include "game/Templates/RoundEndPanelTemplateBuilder.h"
#include "game/Templates/ShellTemplateBuilder.h"
#include "game/UI/Element/RewardButtons/TimerRewardCurrency.h"
#include "game/UI/Element/SettingsButtonWidget.h"
#include "game/UI/EndReward/BattleEndRewardPanel.h"
#include "game/UI/EndReward/KeyLockElement.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/Switcher/ContainedButton.h"
#include "game/UI/Switcher/ContainerButtonSizeChanger.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/Switcher/SwitcherPanelButton.h"
#include "game/UI/TransitionAge/TransitionAge.h"
#include "game/UI/UIHandler.h"
#include "game/UI/Upgrade/UpgradePanel.h"
#include "support/GameBootFixture.h"

namespace {

using Velto::Runeclash::UI::BasePanel;
using Velto::Runeclash::UI::PanelSwitcher;
using Velto::Runeclash::UI::SwitcherButtonType;
using Velto::Runeclash::UI::SwitcherPanelButton;
using Velto::Runeclash::UI::UIHandler;
using Velto::Runeclash::UI::UIPanels;
using Velto::Velto_Runeclash::Skills::ResourceController;
using Velto::Velto_Runeclash::Skills::TypeResource;

// Positions in the bar's button list and also in the template's tab names. Both tables have to
// keep this order, or a press would land on one tab while the checks look at another.
constexpr int kTower = 0;
constexpr int kSkillBook = 1;
constexpr int kBattle = 2;
constexpr int kUpgrade = 3;
constexpr int kShop = 4;

// The game scene with its screens, headless; tabs are pressed through the UI's touch routing.
class ShellTest : public testing_support::GameBootFixture {
protected:
    UIHandler& Ui() { return SceneService<UIHandler>(); }
    PanelSwitcher& Bar() { return *Ui().GetPanelSwitcher(); }
    SwitcherPanelButton& Tab(int index) {
        return *Bar()._panelButtons[static_cast<std::size_t>(index)].Get();
    }
    // Not the opposite of being locked: on the first level the upgrade tab is unlocked and still
    // takes no press, so tests check the two separately.
    bool Pressable(int index) { return Tab(index).Button()->interactable(); }
    // Reads the first indicator only, and relies on the tab having at least one.
    bool BadgeLit(int index) { return Tab(index)._upgradeIndicators.front()->activeSelf(); }
    bool LabelShown(int index) { return Tab(index)._text->gameObject().activeSelf(); }
    bool Shown(UIPanels type) {
        BasePanel* panel = Ui().GetPanelByType(type);
        return panel != nullptr && panel->IsShown();
    }
    bool SettingsButtonShown() { return Ui()._settingsButtonWidget->gameObject().activeSelf(); }
    // Returns whether the press was taken. A tab that is not pressable, such as the current tower
    // tab, gives false.
    bool PressTab(int index) {
        return ScreenButtonPresser::Press(world(), "Switcher",
                                          ShellTemplateBuilder::kTabNames[static_cast<std::size_t>(index)]);
    }
    bool Press(const char* screen, const char* name) {
        return ScreenButtonPresser::Press(world(), screen, name);
    }

    // A round ended as the given side wins it, a second of game time after the request.
    void EndRound(bool won) {
        DeclineOffer();
        (won ? GameLevel().Win() : GameLevel().Lose()).Forget();
        // Returns as soon as the screen counts as shown, before its buttons have come in;
        // ContinueToLobby does that waiting. A win that changes the era never shows this screen,
        // so it cannot be ended through this helper.
        ASSERT_TRUE(StepUntil([&] { return Shown(won ? UIPanels::Win : UIPanels::Lose); }, 300));
    }
    // Through the win or lose screen and the end reward, to the lobby.
    void ContinueToLobby() {
        // Whatever is not the win screen is taken for the lose screen, so one of the two must be
        // up when this is called.
        const char* screen = Shown(UIPanels::Win) ? "Win" : "Lose";
        StepSeconds(1.0f);  // the screen's entry brings its buttons in
        if (!ScreenButtonPresser::IsShown(world(), screen, ShellTemplateBuilder::kContinueName)) {
            // Continue waits for the doubled loot.
            ASSERT_TRUE(Press(screen, RoundEndPanelTemplateBuilder::kDoubledLootName));
        }
        ASSERT_TRUE(Press(screen, ShellTemplateBuilder::kContinueName));
        ASSERT_TRUE(Shown(UIPanels::BattleEndReward));
        // The key swiped by touch once the chest has landed; the pick-up pressed when a die was won.
        auto* reward = Ui().GetPanel<Velto::Runeclash::UI::BattleEndRewardPanel>();
        ASSERT_NE(reward, nullptr);
        // The swiper acts only when updated, which is why it is driven from inside the wait below,
        // once for each check of the condition.
        KeySwiper swiper(world(), reward->_keyLockElement.Get());
        // Read before the wait, so that a restart during it can be told from earlier ones.
        const int restarts = reward->Restarts();
        ASSERT_TRUE(StepUntil(
            [&] {
                swiper.Update();
                // Two endings are possible: without a die the reward restarts the round by itself,
                // and with a die the pick-up button appears and waits for a press.
                return reward->Restarts() > restarts ||
                       reward->_pickUpButton->gameObject().activeInHierarchy();
            },
            60 * 30));
        // An unchanged counter means that the button ended the wait, so the die still has to be
        // picked up before the lobby comes.
        if (reward->Restarts() == restarts) {
            StepSeconds(0.6f);  // the button grows in
            ASSERT_TRUE(Press("BattleEndReward", EndRewardTemplateBuilder::kPickUpName));
        }
        StepSeconds(0.3f);
    }
    void GiveGems(int amount) { Project<ResourceController>().Add(TypeResource::Rubin, amount); }
};

TEST_F(ShellTest, TheSettingsButtonShowsSettingsOverTheBattleAndPausesUntilClosed) {
    Boot();
    ASSERT_TRUE(Shown(UIPanels::Battle));
    EXPECT_FALSE(SettingsButtonShown()) << "hidden while the opening offer is open";
    EXPECT_EQ(Ui()._settingsButtonWidget->_back->sprite(), ShellTemplateBuilder::kSettingsPauseSprite);
    DeclineOffer();
    StepSeconds(0.1f);
    EXPECT_TRUE(SettingsButtonShown());
    // Discards the events of booting and declining, so that the pause found below comes from
    // opening the settings.
    TakeLog();
    ASSERT_TRUE(Press("-", ShellTemplateBuilder::kSettingsButtonName));
    EXPECT_TRUE(Ui()._settingsPanel->IsShown());
    EXPECT_TRUE(Shown(UIPanels::Battle)) << "the HUD stays under the settings screen";
    EXPECT_TRUE(Logged("RoundPauseSet(true)"));
    StepSeconds(0.2f);
    // Emptied again before closing, so that any resume logged afterwards belongs to the close.
    TakeLog();
    ASSERT_TRUE(Press("Settings", ShellTemplateBuilder::kCloseName));
    EXPECT_FALSE(Ui()._settingsPanel->IsShown());
    EXPECT_TRUE(Shown(UIPanels::Battle));
    // Checked with no frame in between: the screen already counts as closed while the round is
    // still paused.
    EXPECT_FALSE(Logged("RoundPauseSet(false)")) << "the round resumes once the screen has faded out";
    StepSeconds(0.5f);
    EXPECT_TRUE(Logged("RoundPauseSet(false)"));
}

TEST_F(ShellTest, AWinThatChangesTheEraGoesStraightToTheEraScreenAndThenTheLobby) {
    Boot();
    // Set by hand before the win is requested, since the flag is what turns the way from the win
    // screen to the era screen.
    GameLevel().SetIsActiveTransitionAge(true);
    DeclineOffer();
    GameLevel().Win().Forget();
    ASSERT_TRUE(StepUntil([&] { return Shown(UIPanels::TransitionAge); }, 300));
    EXPECT_FALSE(Shown(UIPanels::Win));
    EXPECT_TRUE(Logged("RoundRequestRestart"));
    EXPECT_FALSE(GameLevel().IsActiveTransitionAge()) << "the shell clears the flag";
    EXPECT_FALSE(Ui()._expViewPanel->IsShown());
    EXPECT_FALSE(SettingsButtonShown());

    // The continue button grows once the old era has given way to the new one.
    auto* era = Ui().GetPanel<Velto::Runeclash::UI::TransitionAge>();
    ASSERT_NE(era, nullptr);
    // Pressing has to wait until the transition has stopped running, because the button comes in
    // only after it.
    ASSERT_TRUE(StepUntil([&] { return !era->IsTransitionRunning(); }, 600));
    ASSERT_TRUE(Press("TransitionAge", ShellTemplateBuilder::kContinueName));
    EXPECT_TRUE(Shown(UIPanels::Start));
    EXPECT_FALSE(Shown(UIPanels::TransitionAge));
    EXPECT_TRUE(SettingsButtonShown());
    EXPECT_TRUE(Bar().IsShown());
}

TEST_F(ShellTest, OnTheFirstLevelOnlyBattleIsOpenAndUpgradeBecomesPressableAfterTheFirstEndReward) {
    auto balance = ShippedBalance();
    balance->OpenUpgradePanel = 10;  // the end reward opens it whatever this says
    Boot(balance, 0);
    for (const int tab : {kTower, kSkillBook, kShop}) {
        SCOPED_TRACE(tab);
        EXPECT_TRUE(Tab(tab).IsLocked());
        EXPECT_FALSE(Pressable(tab));
        EXPECT_EQ(Tab(tab)._icon->sprite(), ShellTemplateBuilder::kLockSprite);
        EXPECT_EQ(Tab(tab)._icon->color(), Tab(tab)._lockColor);
    }
    // The upgrade tab differs from the three above: it shows its own icon instead of the lock, yet
    // cannot be pressed so far.
    EXPECT_FALSE(Tab(kUpgrade).IsLocked());
    EXPECT_EQ(Tab(kUpgrade)._icon->sprite(), Tab(kUpgrade)._smallIconSprite);
    EXPECT_FALSE(Pressable(kUpgrade));
    EXPECT_EQ(Bar().CurrentButton(), &Tab(kBattle));
    EXPECT_FALSE(Bar().IsShown()) << "hidden in battle";

    // A loss keeps the saved level at 0, so the upgrade tab can only have been opened by the end
    // reward and not by a level gained.
    EndRound(false);
    ContinueToLobby();
    ASSERT_TRUE(Shown(UIPanels::Start));
    EXPECT_TRUE(Bar().IsShown());
    EXPECT_TRUE(Pressable(kUpgrade));
    EXPECT_TRUE(Pressable(kBattle)) << "the end reward makes every unlocked tab pressable";
    EXPECT_FALSE(Pressable(kTower));

    ASSERT_TRUE(PressTab(kUpgrade));
    EXPECT_TRUE(Ui()._upgradePanel->IsShown());
    EXPECT_FALSE(Shown(UIPanels::Start));
    ASSERT_TRUE(PressTab(kBattle));
    EXPECT_TRUE(Shown(UIPanels::Start));
    EXPECT_FALSE(Ui()._upgradePanel->IsShown());
}

TEST_F(ShellTest, TheUpgradeTabStaysPressableAndReopensTheListWhileOtherTabsStopWhenCurrent) {
    Boot(nullptr, 3);  // every tab open
    ASSERT_TRUE(Shown(UIPanels::Start));
    for (const int tab : {kTower, kSkillBook, kUpgrade, kShop}) {
        EXPECT_TRUE(Pressable(tab)) << tab;
    }
    auto& upgrade = *Ui()._upgradePanel.Get();
    ASSERT_TRUE(PressTab(kUpgrade));
    // Counts how often the list has been opened: one after the first press, and two after pressing
    // the same tab again while its panel is up.
    EXPECT_EQ(upgrade.MainUpgradesShown(), 1);
    EXPECT_TRUE(Pressable(kUpgrade));
    StepSeconds(0.2f);
    ASSERT_TRUE(PressTab(kUpgrade));
    EXPECT_EQ(upgrade.MainUpgradesShown(), 2);
    EXPECT_TRUE(upgrade.IsShown());

    ASSERT_TRUE(PressTab(kTower));
    // Moving to the tower tab turns off that tab's own button but leaves the upgrade tab
    // pressable, which is the exception this test is about.
    EXPECT_FALSE(Pressable(kTower));
    EXPECT_TRUE(Pressable(kUpgrade));
    EXPECT_TRUE(Ui()._towerPanel->IsShown());
    EXPECT_FALSE(upgrade.IsShown());
    EXPECT_FALSE(PressTab(kTower)) << "the current tab takes no press";
}

TEST_F(ShellTest, InTutorialModeAPressRefreshesTheSpellBookBadgeButNotTheUpgradeBadge) {
    Boot(nullptr, 3);
    // The badge has to start dark, or finding it lit later would prove nothing.
    ASSERT_FALSE(BadgeLit(kSkillBook));
    // Experience enough for some owned die's next level, and gems enough for a skill.
    auto& dice = SceneService<Velto::DiceConfigsController>();
    bool owned = false;
    for (const auto& data : dice.DiceConfigsDatas()) {
        const auto& config = data.GetCurrentConfig();
        // The first owned die with a current config is enough. It is given one more than the cap
        // of its present level, in its own currency, so that an upgrade is due.
        if (config != nullptr && Profile().HasDice(config->Id)) {
            Project<ResourceController>().Add(
                config->TypeResource(),
                config->GetDiceStatsByLvl(Profile().GetDiceUpgradeLvl(config->Id)).ExpCap + 1);
            owned = true;
            break;
        }
    }
    // Without an owned die the upgrade badge would stay dark for lack of experience, and the
    // tutorial check below would pass for the wrong reason.
    ASSERT_TRUE(owned);
    GiveGems(100000);

    // With -1 no tab is spared, as the loop confirms.
    Bar().LockButtonsInTutorial(-1);
    for (int tab = 0; tab < PanelSwitcher::kTabCount; ++tab) {
        EXPECT_FALSE(Pressable(tab)) << tab;
    }
    // Called directly because the lock leaves no tab that would take a touch.
    Bar().ClickButton(kTower);
    EXPECT_TRUE(BadgeLit(kSkillBook));
    EXPECT_FALSE(BadgeLit(kUpgrade)) << "the upgrade badge waits for the tutorial";

    Bar().UnlockButtonsInTutorial(-1);
    // Badges are refreshed by a press, so one is made after unlocking before the upgrade badge is
    // read.
    ASSERT_TRUE(PressTab(kShop));
    EXPECT_TRUE(BadgeLit(kUpgrade));
}

TEST_F(ShellTest, TabWidthsScaleWithTheBarAndThePressedTabTakesTheClickedWidth) {
    Boot(nullptr, 3);
    auto& changer = *Bar()._containerButtonSizeChanger.Get();
    auto& row = engine::ui::RectTransform::Of(changer.gameObject());
    // Read before the row is resized, as the later cases all measure their size delta against this
    // width.
    const float canvasWidth = row.rect().width;
    struct Case {
        float barWidth;
        int pressed;
    };
    for (const Case c :
         {Case{720.0f, kBattle}, Case{1080.0f, kShop}, Case{1440.0f, kTower}, Case{360.0f, kUpgrade}}) {
        SCOPED_TRACE(c.barWidth);
        // The row's size delta is relative to the canvas width, so the difference gives exactly
        // the wanted bar: on a canvas 1080 wide, a bar of 720 takes a delta of -360.
        row.SetSizeDelta({c.barWidth - canvasWidth, row.sizeDelta().y});
        changer.ChangeSize(Tab(c.pressed).gameObject().GetComponent<Velto::Runeclash::UI::ContainedButton>());
        for (int tab = 0; tab < PanelSwitcher::kTabCount; ++tab) {
            const float w = tab == c.pressed ? changer._clickedSize.x : changer._defaultSize.x;
            const glm::vec2 size = engine::ui::RectTransform::Of(Tab(tab).gameObject()).sizeDelta();
            // The configured widths are meant for a bar of 720: a bar of 1440 doubles them and one
            // of 360 halves them, for the pressed tab and the others alike.
            EXPECT_FLOAT_EQ(size.x, c.barWidth / 720.0f * w) << tab;
            // The changer's height delta is 0; the row's layout keeps every tab at the bar's height.
            EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(Tab(tab).gameObject()).rect().height,
                            ShellTemplateBuilder::kBarHeight)
                << tab;
        }
    }
}

TEST_F(ShellTest, TheTabsTakeTheirWidthsFromTheBarAsItIsOnceTheCanvasHasItsSize) {
    Boot(nullptr, 3);
    StepSeconds(0.1f);
    auto& changer = *Bar()._containerButtonSizeChanger.Get();
    // Taken from the laid-out bar and not assumed, so the expected widths follow whatever canvas
    // the test runs with.
    const float bar = engine::ui::RectTransform::Of(changer.gameObject()).rect().width;
    // Rules out a canvas that has no size yet; with a width of zero the comparisons below could
    // agree on zero.
    ASSERT_GT(bar, 700.0f);
    for (int tab = 0; tab < PanelSwitcher::kTabCount; ++tab) {
        // Battle is the current tab in the lobby, so it has the clicked width without having been
        // pressed.
        const float w = tab == kBattle ? changer._clickedSize.x : changer._defaultSize.x;
        EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(Tab(tab).gameObject()).sizeDelta().x, bar / 720.0f * w)
            << tab;
    }
}

TEST_F(ShellTest, TheUncalledResizeGrowsTheTabAndSwapsTheIconAtTheEnd) {
    Boot(nullptr, 3);
    SwitcherPanelButton& tab = Tab(kShop);
    // A sprite given by hand, so that the swap at the end can be recognised.
    tab._bigIconSprite = "Icon/star";
    tab.ChangeSize({300.0f, 150.0f}, 0.2f, Bar()._layoutGroup.Get(), true);
    // Twice the 0.2 s given to the resize, so the end state is read and not a frame on the way.
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(tab.gameObject()).sizeDelta().x, 300.0f);
    EXPECT_EQ(tab._icon->sprite(), "Icon/star");
    EXPECT_TRUE(LabelShown(kShop));
    EXPECT_EQ(tab._icon->rectTransform().sizeDelta(), tab._targetScale);
}

TEST_F(ShellTest, ATabOpenedByTheRestartLightsItsBadge) {
    Boot(nullptr, 1);  // the spell book opens when this round is won
    // Given before the round, so that a skill is already affordable when the tab opens and its
    // badge can light without a further press.
    GiveGems(100000);
    ASSERT_TRUE(Tab(kSkillBook).IsLocked());
    PressStart();
    // It has to be a win: winning level 1 saves level 2, whereas a loss would leave the level, and
    // so the lock, as it was.
    EndRound(true);
    ContinueToLobby();
    ASSERT_FALSE(Tab(kSkillBook).IsLocked());
    EXPECT_TRUE(Pressable(kSkillBook));
    EXPECT_TRUE(BadgeLit(kSkillBook));
}

TEST_F(ShellTest, TwoTabPressesInOneFrameEndOnTheSecond) {
    Boot(nullptr, 3);
    // Both touches come before the frame's layout: the second meets the row as the first left it.
    ASSERT_TRUE(PressTab(kTower));
    ASSERT_TRUE(PressTab(kShop));
    // Gives both resizes time to finish, so the checks below see where the two tabs come to rest.
    StepSeconds(0.5f);
    EXPECT_EQ(Bar().CurrentButton(), &Tab(kShop));
    EXPECT_TRUE(Ui()._shopPanel->IsShown());
    EXPECT_FALSE(Ui()._towerPanel->IsShown());
    EXPECT_FALSE(Shown(UIPanels::Start));
    EXPECT_TRUE(Pressable(kTower));
    EXPECT_FALSE(Pressable(kShop));
    EXPECT_FALSE(LabelShown(kTower));
    EXPECT_TRUE(LabelShown(kShop));
    EXPECT_EQ(Tab(kShop)._background->sprite(), ShellTemplateBuilder::kEnableBackSprite);
    EXPECT_EQ(Tab(kTower)._background->sprite(), ShellTemplateBuilder::kDisableBackSprite);
    EXPECT_EQ(Tab(kShop)._icon->rectTransform().sizeDelta(), Tab(kShop)._targetScale);
    // The second press cut the first tab's growth short, so its icon has to return to its resting
    // size and position instead of stopping somewhere between.
    EXPECT_EQ(Tab(kTower)._icon->rectTransform().sizeDelta(), Tab(kTower)._defaultScale);
    EXPECT_EQ(Tab(kTower)._icon->rectTransform().anchoredPosition(), Tab(kTower)._defaultPos);
}

TEST_F(ShellTest, TheLobbysBattleButtonStartsOneBattlePerVisit) {
    Boot(nullptr, 1);
    ASSERT_TRUE(Shown(UIPanels::Start));
    EXPECT_NE(Round().State(), Velto::Utility::RoundState::Playing);
    auto& lobby = *Ui().GetStartPanel();
    // Called directly twice, because after the first call the lobby has given way to the battle
    // and a second touch would not reach its button.
    lobby.StartBattle();
    lobby.StartBattle();
    EXPECT_EQ(lobby.BattlesStarted(), 1);
    EXPECT_TRUE(Shown(UIPanels::Battle));
    EXPECT_FALSE(Shown(UIPanels::Start));
}

TEST_F(ShellTest, EachFrameAdvancesTheInterstitialClockAndBothRewardCooldowns) {
    Boot(nullptr, 1);
    auto& interstitial = SceneService<Velto::ISController>();
    using Velto::Runeclash::UI::TimerRewardCurrency;
    // The screen hands out its timers under a more general type; the cast gives null for any other
    // kind of timer, which the assertions below catch before use.
    auto* gems = dynamic_cast<TimerRewardCurrency*>(Ui().RewardGemsTimer());
    auto* skill = dynamic_cast<TimerRewardCurrency*>(Ui().RewardSkillTimer());
    ASSERT_NE(gems, nullptr);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(gems->Type(), Velto::TimerType::RewardGems);
    EXPECT_EQ(skill->Type(), Velto::TimerType::RewardSkill);
    // Taking the reward starts its cooldown, so both timers have time to run down when they are
    // read.
    gems->Take();
    skill->Take();
    const float clock = interstitial.Timer();
    const float gemsLeft = gems->Timer();
    const float skillLeft = skill->Timer();
    // With less than a second left, a timer could not show the full one-second drop measured
    // below.
    ASSERT_GT(gemsLeft, 1.0f);
    ASSERT_GT(skillLeft, 1.0f);
    StepSeconds(1.0f);
    // Stepping in whole frames may miss the second slightly; 0.05 s is about three frames at 60 a
    // second.
    EXPECT_NEAR(interstitial.Timer(), clock - 1.0f, 0.05f);
    EXPECT_NEAR(gems->Timer(), gemsLeft - 1.0f, 0.05f);
    EXPECT_NEAR(skill->Timer(), skillLeft - 1.0f, 0.05f);
}

TEST_F(ShellTest, TheBarRollsInFromBelowAndFindsTabsByKind) {
    Boot(nullptr, 3);
    auto& row = engine::ui::RectTransform::Of(Bar()._layoutGroup->gameObject());
    // Recorded before the animation moves the row, as the place it must return to exactly.
    const glm::vec2 rest = row.anchoredPosition();
    Bar().RolloutBottomAnimation();
    // The row jumps to its start below the screen within the call, before any frame is drawn.
    EXPECT_FLOAT_EQ(row.anchoredPosition().y, -200.0f);
    StepSeconds(0.25f);
    // A quarter of a second in, the row must be strictly between start and rest, which rules out
    // both a stuck animation and an instant jump.
    EXPECT_GT(row.anchoredPosition().y, -200.0f);
    EXPECT_LT(row.anchoredPosition().y, rest.y);
    StepSeconds(0.5f);
    EXPECT_EQ(row.anchoredPosition(), rest);
    EXPECT_EQ(Bar().GetSwitchPanel(SwitcherButtonType::Shop), &Tab(kShop));
    // The value 9 belongs to none of the five tabs, so the lookup falls back to the tower tab
    // instead of returning null.
    EXPECT_EQ(Bar().GetSwitchPanel(static_cast<SwitcherButtonType>(9)), &Tab(kTower)) << "else the first tab";
}

}  // namespace
