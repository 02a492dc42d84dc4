/*
 * Builds the shop's reward panel, the card pack window and a single card from small templates,
 * then drives them with frames and button clicks. Panel and pack window follow the same pattern:
 * one list is on screen, and whatever arrives meanwhile goes to a waiting list that is taken up
 * when the current showing ends. Animations need frames to run, so tests step until a button or
 * state appears and put a limit on each wait. Events are counted by handlers added before the
 * action under test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/IAPShop/ShopItemConfig.h"
#include "game/Templates/ShopRewardTemplateBuilder.h"
#include "game/UI/EndReward/CurrencyViewBase.h"
#include "game/UI/Shop/CardPack.h"
#include "game/UI/Shop/InAppRewardCellView.h"
#include "game/UI/Shop/InAppsRewardPanel.h"
#include "game/UI/Shop/SkillCardPackController.h"
#include "support/StubSkill.h"
#include "support/WorldFixture.h"

namespace {

using engine::ui::Button;
using engine::ui::Canvas;
using engine::ui::RectTransform;
using engine::ui::UiFactory;
using Velto::IAPShop::ShopItemConfig;
using Velto::Runeclash::UI::CardPack;
using Velto::Runeclash::UI::InAppsRewardPanel;
using Velto::Runeclash::UI::SkillCardPackController;

class RewardPanelTest : public testing_support::WorldFixture {
protected:
    // The panel with `lines` line views (none: its lines are not animated).
    InAppsRewardPanel& Reward(int lines = 0) {
        auto built = engine::Template("Reward", [lines](engine::GameObject& root) {
            // The root starts inactive, so the panel is not on screen until a test presents or
            // shows it.
            root.SetActive(false);
            RectTransform& dynamic = UiFactory::CreateStretched(root.transform(), "Dynamic");
            Canvas& canvas = dynamic.gameObject().AddComponent<Canvas>();
            Button& next = UiFactory::CreateButton(dynamic.transform(), "Continue", "Continue",
                                                   {300.0f, 100.0f}, {0.2f, 0.6f, 0.3f, 1.0f});
            auto& panel = root.AddComponent<InAppsRewardPanel>();
            panel.SetCanvases(&canvas);
            panel._continueButton = &next;
            // The number of line views decides how many items one showing can hold. With none,
            // Continue is available without waiting for line animations.
            for (int i = 0; i < lines; ++i) {
                RectTransform& line =
                    UiFactory::CreateRect(dynamic.transform(), "Line" + std::to_string(i), {600.0f, 100.0f});
                panel._cellViews.emplace_back(
                    &line.gameObject().AddComponent<Velto::Runeclash::UI::InAppRewardCellView>());
            }
        });
        return engine::Instantiate(engine::TemplateRef<InAppsRewardPanel>(built));
    }
    SkillCardPackController& Pack() {
        auto built = engine::Template("Pack", [](engine::GameObject& root) {
            RectTransform& dynamic = UiFactory::CreateStretched(root.transform(), "Dynamic");
            Canvas& canvas = dynamic.gameObject().AddComponent<Canvas>();
            RectTransform& window = UiFactory::CreateStretched(dynamic.transform(), "Window");
            Button& open = UiFactory::CreateButton(window.transform(), "Open", "Open", {300.0f, 100.0f},
                                                   {0.2f, 0.6f, 0.3f, 1.0f});
            Button& close = UiFactory::CreateButton(window.transform(), "Close", "Close", {300.0f, 100.0f},
                                                    {0.5f, 0.5f, 0.5f, 1.0f});
            RectTransform& cards = UiFactory::CreateRect(window.transform(), "Cards", {1000.0f, 500.0f});
            auto& panel = root.AddComponent<SkillCardPackController>();
            panel.SetCanvases(&canvas);
            // Both buttons and the cards sit below this object, so switching it off hides the
            // whole window at once.
            panel._windowContainer = &window.gameObject();
            panel._containerCard = &cards.transform();
            // The same card template is used on its own by the card test at the end.
            panel._defaultCard = ShopRewardTemplateBuilder::CardTemplate(nullptr);
            panel._buttonOpenCard = &open;
            panel._buttonCloseWindow = &close;
        });
        return engine::Instantiate(engine::TemplateRef<SkillCardPackController>(built));
    }
    // Each call makes a separate object. The item lists compare shared pointers, so default items
    // can still be told apart by identity.
    static std::shared_ptr<ShopItemConfig> Item() { return std::make_shared<ShopItemConfig>(); }
    // Gives each skill its own type, counting from 1: Skills(3) holds the types 1, 2 and 3.
    static SkillCardPackController::Skills Skills(int count) {
        SkillCardPackController::Skills skills;
        for (int i = 0; i < count; ++i) {
            skills.push_back(std::make_shared<testing_support::StubSkill>(
                static_cast<Velto::Velto_Runeclash::Skills::SkillType>(i + 1),
                Velto::Velto_Runeclash::Skills::SkillTriggerType::OnAttack));
        }
        return skills;
    }
    // Steps until the button shows, then presses it.
    bool Press(engine::ui::Button& button) {
        // The limit of 300 frames turns a button that never appears into a false result instead of
        // an endless loop. activeInHierarchy also covers a button hidden by one of its parents.
        for (int frame = 0; frame < 300 && !button.gameObject().activeInHierarchy(); ++frame) {
            Step();
        }
        if (!button.gameObject().activeInHierarchy()) {
            return false;
        }
        button.Click();
        return true;
    }
};

TEST_F(RewardPanelTest, ContinueActsOnceAndClearsTheList) {
    InAppsRewardPanel& panel = Reward();
    int continued = 0;
    panel.ContinuePressed.Add([&] { ++continued; });
    panel.Present(Item());
    Step(2);
    ASSERT_TRUE(panel.IsShown());
    ASSERT_TRUE(panel.ContinueAvailable());
    panel._continueButton->Click();
    // Switching the button back on takes away its own protection, so the panel itself has to
    // ignore the second click.
    panel._continueButton->SetInteractable(true);  // a second press that still gets through
    panel._continueButton->Click();
    Step(2);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_TRUE(panel.ItemConfigs().empty());
}

TEST_F(RewardPanelTest, AnItemGivenWhileShownWaitsForTheNextShowing) {
    InAppsRewardPanel& panel = Reward();
    const auto first = Item();
    const auto second = Item();
    panel.Present(first);
    Step(2);
    panel.Present(second);
    // Items are compared by pointer, so this proves the first item is still the one listed and was
    // not replaced by the second.
    EXPECT_EQ(panel.ItemConfigs(), (InAppsRewardPanel::Items{first})) << "the list on screen is kept";
    EXPECT_EQ(panel.Waiting(), (InAppsRewardPanel::Items{second}));
    // Continue ends the first showing, and the waiting item then moves into the list and opens the
    // panel again. The second Continue finds nothing waiting, so the panel stays closed.
    panel._continueButton->Click();
    Step(3);
    EXPECT_TRUE(panel.IsShown()) << "shown again for the waiting item";
    EXPECT_EQ(panel.ItemConfigs(), (InAppsRewardPanel::Items{second}));
    EXPECT_TRUE(panel.Waiting().empty());
    panel._continueButton->Click();
    Step(2);
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(RewardPanelTest, AChestReplacesTheListAndASinglePurchaseAppends) {
    InAppsRewardPanel& panel = Reward();
    const auto a = Item();
    const auto b = Item();
    const auto c = Item();
    // Init() only fills the list and shows nothing. The list goes from {a} to {b, c}, because a
    // whole list replaces it, and then to {b, c, a}, because a single item is added at the end.
    panel.Init(a);
    panel.Init(InAppsRewardPanel::Items{b, c});
    EXPECT_EQ(panel.ItemConfigs(), (InAppsRewardPanel::Items{b, c}));
    panel.Init(a);
    EXPECT_EQ(panel.ItemConfigs(), (InAppsRewardPanel::Items{b, c, a}));
}

TEST_F(RewardPanelTest, APackWithNoCardRaisesWindowClosetAtOnce) {
    SkillCardPackController& pack = Pack();
    int closed = 0;
    pack.WindowCloset.Add([&] { ++closed; });
    // No pack was opened, so there is nothing to reveal. The event must come inside this call,
    // with no frame stepped, or code waiting for the window to close would wait for a reveal that
    // never runs.
    pack.AnimatePack();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(pack.Revealing());
    EXPECT_FALSE(pack._windowContainer->activeSelf());
}

TEST_F(RewardPanelTest, TheRevealRunsOpenThenCloseAndCardsOpenedMeanwhileWaitForTheNext) {
    SkillCardPackController& pack = Pack();
    int closed = 0;
    pack.WindowCloset.Add([&] { ++closed; });
    // OpenPack() only sets the cards up; the reveal starts with AnimatePack(), so the order of the
    // two matters.
    pack.OpenPack(Skills(3));
    ASSERT_EQ(pack.CurrentCards().size(), 3u);
    pack.AnimatePack();
    ASSERT_TRUE(pack.Revealing());
    EXPECT_TRUE(pack._windowContainer->activeSelf());
    EXPECT_FALSE(pack._buttonOpenCard->gameObject().activeSelf()) << "Open waits for the cards to land";
    EXPECT_FALSE(pack._buttonCloseWindow->gameObject().activeSelf());

    // Called in the middle of a reveal, so these two cards must go to the waiting list and leave
    // the three on screen alone.
    pack.OpenPack(Skills(2));
    EXPECT_EQ(pack.CurrentCards().size(), 3u) << "the running reveal keeps its cards";
    EXPECT_EQ(pack.WaitingCards().size(), 2u);

    pack._buttonCloseWindow->Click();  // hidden and not yet due: nothing
    // Open only shows after some frames, so Press() steps until it is there. Close then follows in
    // the same way, after the cards have been opened.
    ASSERT_TRUE(Press(*pack._buttonOpenCard));
    pack._buttonOpenCard->Click();  // once only
    ASSERT_TRUE(Press(*pack._buttonCloseWindow));
    EXPECT_TRUE(pack.Flipped());
    // Closing takes frames too. The loop ends as soon as the event has come once, or after 300
    // frames if it does not.
    for (int frame = 0; frame < 300 && closed == 0; ++frame) {
        Step();
    }
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(pack._windowContainer->activeSelf());
    // The three shown cards are gone and the two waiting ones have moved up, ready for another
    // AnimatePack().
    EXPECT_EQ(pack.CurrentCards().size(), 2u) << "the waiting cards are the next reveal's";

    pack.AnimatePack();
    ASSERT_TRUE(Press(*pack._buttonOpenCard));
    ASSERT_TRUE(Press(*pack._buttonCloseWindow));
    // One close is already counted, so this waits while the count is still 1.
    for (int frame = 0; frame < 300 && closed == 1; ++frame) {
        Step();
    }
    EXPECT_EQ(closed, 2);
    // Nothing was waiting this time, so no cards are left for a further reveal.
    EXPECT_TRUE(pack.CurrentCards().empty());
}

TEST_F(RewardPanelTest, ItemsBeyondTheLinesAreTheNextShowings) {
    InAppsRewardPanel& panel = Reward(2);
    const auto a = Item();
    const auto b = Item();
    const auto c = Item();
    panel.Init(InAppsRewardPanel::Items{a, b, c});
    // With two lines and three items, Show() keeps a and b and moves c to the waiting list.
    panel.Show();
    Step();
    EXPECT_EQ(panel.ItemConfigs(), (InAppsRewardPanel::Items{a, b}));
    EXPECT_EQ(panel.Waiting(), (InAppsRewardPanel::Items{c}));
    // This panel has line views, so Continue only becomes available once their animation has run.
    for (int frame = 0; frame < 300 && !panel.ContinueAvailable(); ++frame) {
        Step();
    }
    panel._continueButton->Click();
    Step(2);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(panel.ItemConfigs(), (InAppsRewardPanel::Items{c}));
}

// The skill counter beside the tab bar, counting what reaches it.
class CountingView final : public Velto::Runeclash::UI::CurrencyViewBase {
public:
    // Offers no icon to fly to; the test gives the card its target through SetTargetPosition().
    engine::Transform* IconTransform() const override { return nullptr; }
    // Stores each call separately, so one tick of 1 can be told from several ticks or from a
    // larger count.
    void OnExpObjectReached(int count) override { reached.push_back(count); }
    std::vector<int> reached;
};

TEST_F(RewardPanelTest, ACardTicksTheSkillCounterOnceWhenItsWholeSequenceHasRun) {
    auto& view = engine::GameObject::Create("Counter").AddComponent<CountingView>();
    engine::Transform& tab = engine::GameObject::Create("Tab").transform();
    CardPack& card = engine::Instantiate(ShopRewardTemplateBuilder::CardTemplate(nullptr));
    const auto skill = Skills(1)[0];
    card.SetFrontSprite(skill->SkillConfig(), &view, skill);
    card.SetTargetPosition(&tab);
    Step();
    // The sequence stops at two holds and needs a Resume() after each. The second of animation
    // stepped each time is meant to reach the next hold or the end.
    card.Play();
    StepSeconds(1.0f);
    EXPECT_FALSE(card.IsPlayed()) << "held after the flight in";
    card.Resume();
    StepSeconds(1.0f);
    // The card has passed its first hold and come to the second, and the counter must still be
    // untouched.
    EXPECT_TRUE(view.reached.empty()) << "not at the holds";
    card.Resume();
    StepSeconds(1.0f);
    // Exactly one call with the value 1 is expected, made in the last part of the sequence.
    EXPECT_EQ(view.reached, (std::vector<int>{1}));
}

}  // namespace
