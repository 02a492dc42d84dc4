/*
 * Tests which tutorial starts at a level, when its step is saved and how its locks are released.
 * The controller checks once in Init and again at each restart request. It compares the level
 * about to be played with the opening levels, asks the candidate whether it can start, and saves
 * the step when the tutorial raises its ended event. The first tests drive it with recording
 * fakes; later ones check card choice and the shop tutorial alone, then play the real tutorials in
 * the booted scene. Ending and stopping are separate: a tutorial can be saved while it still runs.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Configs/GameBalance.h"
#include "game/CoreTutorial/ClickStep.h"
#include "game/CoreTutorial/TutorialManager.h"
#include "game/Data/PlayerSave.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Tutorial/IShopTutorialScreen.h"
#include "game/Tutorial/ShopPanelTutorial.h"
#include "game/Tutorial/SpellBookTutorial.h"
#include "game/Tutorial/TutorialManagersController.h"
#include "game/UI/CardsPanel/Card.h"
#include "game/UI/CardsPanel/CardsPanel.h"
#include "game/UI/SpellBook/BuyRandomSpellButton.h"
#include "game/UI/Upgrade/CubeStatsPanel.h"
#include "game/UI/Upgrade/UpgradePanel.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/GameBootFixture.h"

namespace {

using Velto::ITutorial;
using Velto::SpellBookTutorial;
using Velto::TutorialManagersController;
using Velto::TutorialType;
using Velto::Runeclash::Data::GameBalance;

// A tutorial that records what the controller asks of it.
class FakeTutorial final : public ITutorial {
public:
    // The controller subscribes to this event, so its count shows how many listeners the tutorial
    // has.
    engine::Event<>& TutorialEnded() override { return ended; }
    void StartTutorial() override {
        ++starts;
        running = true;
    }
    // Raises the event but leaves the running flag set, as with a tutorial that is saved while its
    // last action is still to come. Tests that want it finished clear the flag themselves.
    void EndTutorial() override { ended.Invoke(); }
    bool CanStart() const override { return canStart; }
    bool IsRunning() const override { return running; }
    // Counted so that a test can tell a release by the controller from a flag it cleared itself.
    void ReleaseAll() override {
        ++releases;
        running = false;
    }

    engine::Event<> ended;
    int starts = 0;
    int releases = 0;
    bool running = false;
    bool canStart = true;
};

class TutorialManagersControllerTest : public testing_support::GameBootFixture {
protected:
    TutorialManagersControllerTest() { tutorials = true; }
    void SetUp() override {
        auto balance = ShippedBalance();
        balance->DebugTutorialDisable = true;  // the scene's own controller stays out of the way
        Boot(balance);
    }

    // A controller over four fakes, initialised with the profile at that level and step.
    TutorialManagersController& MakeController(int savedLevel, int savedStep, const GameBalance& balance) {
        // Copied into the fixture because the controller is given a pointer, and the caller's
        // balance may be a temporary.
        _balance = balance;
        Profile().SetCurrentLevel(savedLevel);
        Profile().SetTutorialStep(savedStep);
        auto& controller =
            engine::GameObject::Create("Controller").AddComponent<TutorialManagersController>();
        // The last three arguments can be null here, as the tutorials are handed to Init ready
        // made.
        controller.Cunstruct(&Project<Velto::GlobalGameEventBus>(), &Profile(), &_balance, nullptr, nullptr,
                             nullptr);
        std::vector<std::unique_ptr<ITutorial>> tutorials;
        fakes.clear();
        for (int i = 0; i < TutorialManagersController::kTutorialCount; ++i) {
            auto fake = std::make_unique<FakeTutorial>();
            // The plain pointer is taken before ownership moves on. It is good while the
            // controller lives, and the list is cleared for the next controller.
            fakes.push_back(fake.get());
            tutorials.push_back(std::move(fake));
        }
        // Init makes the first check itself, so level, step and balance must be set before it, and
        // the result can be read right after it.
        controller.Init(std::move(tutorials));
        return controller;
    }

    // The started tutorial's number (1 to 4), 0 for none, -1 for more than one.
    int Started() const {
        // The first fake found with a start gives its index + 1; a second one turns that into -1,
        // which a third leaves as it is.
        int started = 0;
        for (std::size_t i = 0; i < fakes.size(); ++i) {
            if (fakes[i]->starts > 0) {
                started = started == 0 ? static_cast<int>(i) + 1 : -1;
            }
        }
        return started;
    }

    // In the controller's order: first battle, upgrade, spell book, shop.
    std::vector<FakeTutorial*> fakes;
    GameBalance _balance;
};

// The saved level is one less than the level about to be played: saved level 1 with an opening
// level of 2 is the upgrade tutorial's turn. The expected number follows Started().
struct CheckCase {
    const char* name;
    int savedLevel;
    int savedStep;
    std::array<int, 3> opening;  // upgrade, spell book, shop
    bool debugOff;
    int started;
};

TEST_F(TutorialManagersControllerTest, TheCheckStartsTheTutorialOfTheLevelAboutToBePlayed) {
    // "First win" has saved level 1, so level 2 comes next, which matches the first opening level
    // and starts tutorial 2. With the openings moved to 5, 6 and 7, the upgrade starts at saved
    // level 4 even with step 2 saved, while under 2, 3 and 4 the same step stops it at saved level
    // 1. A saved step lower than the tutorial before it does not block a later one.
    const CheckCase cases[] = {
        {"fresh profile", 0, 0, {2, 3, 4}, false, 1},
        {"first level lost after the first card", 0, 1, {2, 3, 4}, false, 0},
        {"first win", 1, 1, {2, 3, 4}, false, 2},
        {"upgrade taught", 1, 2, {2, 3, 4}, false, 0},
        {"spell book level", 2, 2, {2, 3, 4}, false, 3},
        {"shop level", 3, 3, {2, 3, 4}, false, 4},
        {"shop taught", 3, 4, {2, 3, 4}, false, 0},
        {"a level without a tutorial", 6, 4, {2, 3, 4}, false, 0},
        {"a skipped tutorial is not made up", 3, 2, {2, 3, 4}, false, 4},
        {"debug switch on a fresh profile", 0, 0, {2, 3, 4}, true, 0},
        {"debug switch on the spell book's level", 2, 2, {2, 3, 4}, true, 0},
        {"opening levels 5, 6, 7: the upgrade on 5", 4, 1, {5, 6, 7}, false, 2},
        {"opening levels 5, 6, 7: again at every check on 5", 4, 2, {5, 6, 7}, false, 2},
        {"opening levels 5, 6, 7: the shop on 7", 6, 4, {5, 6, 7}, false, 4},
        {"opening levels 5, 6, 7: level 2 has none", 1, 1, {5, 6, 7}, false, 0},
        {"the same opening level twice: the first in order", 1, 1, {2, 2, 4}, false, 2},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameBalance balance;
        balance.OpenUpgradePanel = c.opening[0];
        balance.OpenSpellBookPanel = c.opening[1];
        balance.OpenOtherButtonTargetRound = c.opening[2];
        balance.DebugTutorialDisable = c.debugOff;
        TutorialManagersController& controller = MakeController(c.savedLevel, c.savedStep, balance);
        EXPECT_EQ(Started(), c.started);
        // Starting a tutorial saves nothing; the step moves when the tutorial reports its end.
        EXPECT_EQ(Profile().GetCurrentStepTutorial(), c.savedStep);
        // Removed before the next case, so that an old controller does not share the bus and
        // profile with the new one.
        engine::Object::Destroy(&controller.gameObject());
        Step();
    }
}

TEST_F(TutorialManagersControllerTest, AnEndedTutorialIsSavedOnceAndTheNextCheckComesAtTheRestartRequest) {
    MakeController(0, 0, GameBalance{});
    ASSERT_EQ(Started(), 1);
    // The save follows the event at once, with no step or restart request between.
    fakes[0]->EndTutorial();
    EXPECT_EQ(Profile().GetCurrentStepTutorial(), 1);
    // The first level won: the lobby's next check starts the upgrade tutorial.
    Profile().SetCurrentLevel(1);
    // Marked as finished by hand, so the coming check has nothing to release.
    fakes[0]->running = false;
    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundRequestRestart);
    EXPECT_EQ(fakes[1]->starts, 1);
    EXPECT_EQ(fakes[1]->ended.Count(), 1u);
    // Started again (its save point never came): still one subscription.
    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundRequestRestart);
    EXPECT_EQ(fakes[1]->starts, 2);
    // A second subscription would make the end arrive twice at the controller.
    EXPECT_EQ(fakes[1]->ended.Count(), 1u);
    fakes[1]->EndTutorial();
    EXPECT_EQ(Profile().GetCurrentStepTutorial(), 2);
}

TEST_F(TutorialManagersControllerTest, OneStillRunningLetsGoBeforeAnotherStarts) {
    MakeController(0, 0, GameBalance{});
    ASSERT_TRUE(fakes[0]->running);
    fakes[0]->EndTutorial();  // saved, but its last action has not come
    Profile().SetCurrentLevel(1);
    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundRequestRestart);
    // The first tutorial is still running at the new check, so it must give up its locks before
    // the next one takes its own.
    EXPECT_EQ(fakes[0]->releases, 1);
    EXPECT_EQ(fakes[1]->starts, 1);
}

TEST_F(TutorialManagersControllerTest, ATutorialWhoseActionsCannotBeDoneIsNeitherStartedNorSaved) {
    Profile().SetCurrentLevel(2);
    Profile().SetTutorialStep(2);
    // Built here instead of with MakeController, because one fake must refuse before Init makes
    // its first check.
    auto& controller = engine::GameObject::Create("Controller").AddComponent<TutorialManagersController>();
    GameBalance balance;
    controller.Cunstruct(&Project<Velto::GlobalGameEventBus>(), &Profile(), &balance, nullptr, nullptr,
                         nullptr);
    std::vector<std::unique_ptr<ITutorial>> tutorials;
    std::vector<FakeTutorial*> made;
    for (int i = 0; i < 4; ++i) {
        auto fake = std::make_unique<FakeTutorial>();
        fake->canStart = i != 2;  // the spell book's purchase not pressable
        made.push_back(fake.get());
        tutorials.push_back(std::move(fake));
    }
    controller.Init(std::move(tutorials));
    EXPECT_EQ(made[2]->starts, 0);
    // Had the refused tutorial been saved, it would count as taught, and the check further down
    // could not bring it back.
    EXPECT_EQ(Profile().GetCurrentStepTutorial(), 2);
    made[2]->canStart = true;  // gems came: the next check starts it
    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundRequestRestart);
    EXPECT_EQ(made[2]->starts, 1);
}

// A step of 9 is read as 4, which leaves nothing to start on the first level, and -3 is read as 0,
// which starts the first battle's tutorial as for a fresh profile.
TEST_F(TutorialManagersControllerTest, ASavedStepOutsideTheFourTutorialsIsClamped) {
    struct Case {
        int saved;
        int read;
        int started;
    };
    for (const Case c : {Case{9, 4, 0}, Case{-3, 0, 1}, Case{4, 4, 0}}) {
        SCOPED_TRACE(c.saved);
        TutorialManagersController& controller = MakeController(0, c.saved, GameBalance{});
        EXPECT_EQ(controller.CurrentStep(), c.read);
        EXPECT_EQ(Started(), c.started);
        engine::Object::Destroy(&controller.gameObject());
        Step();
    }
}

TEST_F(TutorialManagersControllerTest, InitTwiceIsAnError) {
    // Saved level 6 has no tutorial under the default balance, so the first Init starts nothing
    // and the error comes from the repeated call alone.
    TutorialManagersController& controller = MakeController(6, 4, GameBalance{});
    EXPECT_THROW(controller.Init(), std::logic_error);
}

// Chosen and level-up are indices into the cards, with -1 when there are none. Locked lists the
// indices the player must not click.
struct CardCase {
    const char* name;
    std::vector<SpellBookTutorial::CardState> cards;
    int chosen;
    std::vector<int> locked;
    int levelUp;
};

// The chosen card is the last visible die card of value 1, or the first card if there is none.
// Locked are the other visible die cards whose value is not 1. For values 2, 1, 1 that chooses
// index 2 and locks 0, leaving the other die-1 card free. The level-up points at index 1 if that
// card is visible, even a skill card, and otherwise at index 0.
TEST(SpellBookTutorialCards, TheFirstOfferPointsAtTheLastDieOneCardAndTheLevelUpAtCardOne) {
    using S = SpellBookTutorial::CardState;
    const CardCase cases[] = {
        {"die 1 last", {{true, true, 2}, {true, true, 1}, {true, true, 1}}, 2, {0}, 1},
        {"die 1 first", {{true, true, 1}, {true, true, 3}, {true, true, 2}}, 0, {1, 2}, 1},
        {"no die-1 card: the first, still clickable",
         {{true, true, 2}, {true, true, 3}, {false, false, 0}},
         0,
         {1},
         1},
        {"one card", {{true, true, 4}, {false, false, 0}, {false, false, 0}}, 0, {}, 0},
        {"a skill card beside", {{true, true, 1}, {true, false, 0}, {true, true, 2}}, 0, {2}, 1},
        {"a hidden die-1 card is not chosen", {{true, true, 2}, {false, true, 1}}, 0, {}, 0},
        {"no cards", {}, -1, {}, -1},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so locks from the case before can't slip into the comparison.
        std::vector<int> locked;
        EXPECT_EQ(SpellBookTutorial::ChooseCard(c.cards, &locked), c.chosen);
        EXPECT_EQ(locked, c.locked);
        EXPECT_EQ(SpellBookTutorial::ChooseLevelUpCard(c.cards), c.levelUp);
    }
    (void)S{};
}

// The real tutorials in the game scene.
class FirstBattleTutorialTest : public testing_support::GameBootFixture {
protected:
    FirstBattleTutorialTest() { tutorials = true; }
    TutorialManagersController* Controller() {
        return world().Scenes().FindObjectOfType<TutorialManagersController>();
    }
    Velto::Runeclash::UI::CardsPanel* Cards() {
        return world().Scenes().FindObjectOfType<Velto::Runeclash::UI::CardsPanel>();
    }
};

TEST_F(FirstBattleTutorialTest, AFreshProfileIsShownTheFirstCardAndItsClickSavesStepOne) {
    Boot();
    TutorialManagersController* controller = Controller();
    ASSERT_NE(controller, nullptr);
    CoreTutorial::TutorialManager* runner = controller->_tutorialManagerForFistBattle.Get();
    ASSERT_NE(runner, nullptr);
    // The limit is generous because the first card has to be offered in the running game before
    // the runner can point at it.
    ASSERT_TRUE(StepUntil([&] { return runner->IsShowing() && !runner->IsFadingIn(); }, 2000));
    Velto::Runeclash::UI::Card* first = controller->_cards[0].Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(runner->_mask->transform().position(), first->ClickStep->UiRect->transform().position());
    // Showing the tutorial does not save it; a player who quits at this point would see it again.
    EXPECT_EQ(Profile().GetCurrentStepTutorial(), 0);
    first->_button->Click();
    // Saved within the click, while the runner needs some frames more to fade out.
    EXPECT_EQ(Profile().GetCurrentStepTutorial(), 1);
    EXPECT_TRUE(StepUntil([&] { return !runner->IsShowing(); }, 60));
}

TEST_F(FirstBattleTutorialTest, TheDebugSwitchStartsNothingAndSavesNothing) {
    auto balance = ShippedBalance();
    balance->DebugTutorialDisable = true;
    Boot(balance);
    TutorialManagersController* controller = Controller();
    ASSERT_NE(controller, nullptr);
    CoreTutorial::TutorialManager* runner = controller->_tutorialManagerForFistBattle.Get();
    // The runner is in the scene even when switched off, so the test gives it 300 steps in which
    // it must stay idle.
    Step(300);
    EXPECT_FALSE(runner->IsShowing());
    EXPECT_EQ(Profile().GetCurrentStepTutorial(), 0);
}

}  // namespace

namespace {

// The shop screen's hooks, recorded.
class FakeShopScreen final : public Velto::IShopTutorialScreen {
public:
    void ShowFreePack() override { ++packShown; }
    // No step is offered, so these tests cover the events and locks without a runner.
    CoreTutorial::ClickStep* FreePackStep() override { return nullptr; }
    bool FreePackHasSkillPack() const override { return hasSkillPack; }
    engine::Event<>& FreePackTaken() override { return taken; }
    engine::Event<>& SkillPackWindowClosed() override { return closed; }
    void SetVerticalScrollEnabled(bool enabled) override { scroll = enabled; }
    void SetChestPackCellsInteractable(bool interactable) override { cells = interactable; }

    engine::Event<> taken;
    engine::Event<> closed;
    int packShown = 0;
    // Decides whether the tutorial goes on after the gift to wait for the reveal window.
    bool hasSkillPack = true;
    // Both locks start open, so a false here can only come from the tutorial under test.
    bool scroll = true;
    bool cells = true;
};

// With no skill pack in the bundle there is no reveal to wait for, so the locks must open at the
// gift itself.
struct ShopCase {
    const char* name;
    bool hasSkillPack;
    bool releasedAtTheGift;
};

TEST(ShopPanelTutorialTest, TheFreePackIsTheSavePointAndTheRevealsCloseReleasesTheLocks) {
    const ShopCase cases[] = {
        {"a bundle with a skill pack", true, false},
        {"a bundle without one", false, true},
    };
    for (const ShopCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeShopScreen shop;
        shop.hasSkillPack = c.hasSkillPack;
        // The screen is the one dependency given; the tutorial must cope without the others.
        Velto::ShopPanelTutorial tutorial(nullptr, nullptr, nullptr, nullptr, &shop);
        int ended = 0;
        tutorial.TutorialEnded().Add([&] { ++ended; });
        ASSERT_TRUE(tutorial.CanStart());
        tutorial.StartTutorial();
        EXPECT_EQ(shop.packShown, 1);
        EXPECT_FALSE(shop.scroll);
        EXPECT_FALSE(shop.cells);
        // The close counts only after the gift. Reacting to it here would open the shop before the
        // pack was taken.
        shop.closed.Invoke();  // not waited for yet
        EXPECT_TRUE(tutorial.IsRunning());
        shop.taken.Invoke();
        // The end is reported at the gift in both cases, so the step is saved even if the player
        // leaves before the reveal.
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(tutorial.IsRunning(), !c.releasedAtTheGift);
        EXPECT_EQ(shop.scroll, c.releasedAtTheGift);
        // Taking the pack again must not report a second end, which would save the step twice.
        shop.taken.Invoke();  // the wait for the pack is over
        EXPECT_EQ(ended, 1);
        // In the bundle without a skill pack the tutorial has already let go, and this late close
        // must change nothing.
        shop.closed.Invoke();
        EXPECT_FALSE(tutorial.IsRunning());
        EXPECT_TRUE(shop.scroll);
        EXPECT_TRUE(shop.cells);
    }
}

TEST(ShopPanelTutorialTest, WithoutTheShopScreensHooksItNeverStarts) {
    Velto::ShopPanelTutorial tutorial(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(tutorial.CanStart());
    // The start is refused inside the tutorial too, so a caller that skips CanStart gets a
    // tutorial that is not running.
    tutorial.StartTutorial();
    EXPECT_FALSE(tutorial.IsRunning());
}

TEST(ShopPanelTutorialTest, ReleasedMidWayItLetsGoOfEveryLock) {
    FakeShopScreen shop;
    Velto::ShopPanelTutorial tutorial(nullptr, nullptr, nullptr, nullptr, &shop);
    tutorial.StartTutorial();
    // Releasing has to undo both locks and drop the wait for the gift.
    tutorial.ReleaseAll();
    EXPECT_FALSE(tutorial.IsRunning());
    EXPECT_TRUE(shop.scroll);
    EXPECT_TRUE(shop.cells);
    int ended = 0;
    tutorial.TutorialEnded().Add([&] { ++ended; });
    // The gift comes after the release, so it must not be reported as an end; otherwise an
    // abandoned tutorial would be saved as taught.
    shop.taken.Invoke();
    EXPECT_EQ(ended, 0);
}

}  // namespace

namespace {

class UpgradeTutorialTest : public testing_support::GameBootFixture {
protected:
    UpgradeTutorialTest() { tutorials = true; }
    // Boots at saved level 1 with blue experience for a level-up, so the check at start-up starts it.
    void BootReady() {
        GameApp::Options options;
        options.balance = ShippedBalance();
        options.dataDir = _data.Path();
        // Level, step and experience go in after the boot and before the scene starts. Experience
        // added later would leave the start-up check without a level-up to teach, and the tutorial
        // would wait for a restart request.
        _app.Boot(options);
        Profile().SetCurrentLevel(1);
        Profile().SetTutorialStep(1);
        Project<Velto::Velto_Runeclash::Skills::ResourceController>().Add(
            Velto::Velto_Runeclash::Skills::TypeResource::Blue, 250);
        StepUntilGameSceneStarted();
    }
};

TEST_F(UpgradeTutorialTest, StartedAtStartUpTheTilesClickOpensItsPageAndTheLevelUpIsTheSavePoint) {
    BootReady();
    auto* controller = world().Scenes().FindObjectOfType<TutorialManagersController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->Tutorial(TutorialType::UpgradePanel)->IsRunning());
    CoreTutorial::TutorialManager* runner = controller->_tutorialManagerForUpgradePanel.Get();
    ASSERT_TRUE(StepUntil([&] { return runner->IsShowing() && !runner->IsFadingIn(); }, 200));
    // The step must still be waiting for its first click after a further 60 steps.
    Step(60);
    auto* click = dynamic_cast<CoreTutorial::ClickStep*>(runner->CurrentStep());
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(runner->NumberStep, 0);
    auto& events = world().Extension<engine::ui::EventSystem>();
    const glm::vec2 centre =
        engine::ui::RectTransform::Of(click->_button->gameObject()).screenRect().center();
    // The topmost object under the centre must be the button itself; if the dimming lay on top
    // there, the touch would not get through the hole.
    EXPECT_EQ(events.RaycastTop(centre), &click->_button->gameObject());
    auto* upgrade = world().Scenes().FindObjectOfType<Velto::Runeclash::UI::UpgradePanel>();
    // Pressed and released through the event system, as a finger would do it, instead of calling
    // the button directly.
    events.PointerDown(centre);
    events.PointerUp(centre);
    Step(10);
    EXPECT_TRUE(upgrade->_cubeStatsPanel->gameObject().activeInHierarchy());
    EXPECT_EQ(runner->NumberStep, 1);
    EXPECT_TRUE(runner->IsShowing());
}

TEST_F(UpgradeTutorialTest, AfterTheFirstWinTheFirstTilesClickOpensItsPageThroughTheHole) {
    Boot(ShippedBalance(), 1);
    auto* controller = world().Scenes().FindObjectOfType<TutorialManagersController>();
    ASSERT_NE(controller, nullptr);
    CoreTutorial::TutorialManager* runner = controller->_tutorialManagerForUpgradePanel.Get();
    ASSERT_NE(runner, nullptr);
    // Level and step are right here, so the missing experience alone holds the tutorial back.
    EXPECT_FALSE(controller->Tutorial(TutorialType::UpgradePanel)->IsRunning())
        << "no experience for a level-up";
    Project<Velto::Velto_Runeclash::Skills::ResourceController>().Add(
        Velto::Velto_Runeclash::Skills::TypeResource::Blue, 250);
    // Adding experience does not start anything by itself; the restart request brings the next
    // check.
    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundRequestRestart);
    ASSERT_TRUE(controller->Tutorial(TutorialType::UpgradePanel)->IsRunning());
    ASSERT_TRUE(StepUntil([&] { return runner->IsShowing() && !runner->IsFadingIn(); }, 200));
    auto* step = runner->CurrentStep();
    ASSERT_NE(step, nullptr);
    auto* click = dynamic_cast<CoreTutorial::ClickStep*>(step);
    ASSERT_NE(click, nullptr);
    auto& events = world().Extension<engine::ui::EventSystem>();
    const glm::vec2 centre =
        engine::ui::RectTransform::Of(click->_button->gameObject()).screenRect().center();
    auto* top = events.RaycastTop(centre);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name(), click->_button->gameObject().name());
    auto* upgrade = world().Scenes().FindObjectOfType<Velto::Runeclash::UI::UpgradePanel>();
    ASSERT_NE(upgrade, nullptr);
    int shown = 0;
    // Counted to prove that one tap opens the page once.
    upgrade->CubeStatsPanelShowed.Add([&] { ++shown; });
    events.PointerDown(centre);
    events.PointerUp(centre);
    Step(2);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(upgrade->_cubeStatsPanel->gameObject().activeInHierarchy());
    EXPECT_EQ(runner->NumberStep, 1);
    // Ten more steps show that the page stays open and that the tap was not taken for the second
    // step as well.
    Step(10);
    EXPECT_TRUE(runner->IsShowing());
    EXPECT_EQ(runner->NumberStep, 1);
    EXPECT_TRUE(upgrade->_cubeStatsPanel->gameObject().activeInHierarchy());
    engine::ui::Button* levelUp = upgrade->_cubeStatsPanel->_upgradeButton.Get();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_TRUE(levelUp->gameObject().activeInHierarchy());
    const glm::vec2 at = engine::ui::RectTransform::Of(levelUp->gameObject()).screenRect().center();
    events.PointerDown(at);
    events.PointerUp(at);
    Step(2);
    // The first tap opened the page without saving; the level-up is what moves the saved step from
    // 1 to 2.
    EXPECT_EQ(Profile().GetCurrentStepTutorial(), 2);
    EXPECT_EQ(runner->NumberStep, 2);
}

}  // namespace

namespace {

class SpellBookTutorialTest : public testing_support::GameBootFixture {
protected:
    SpellBookTutorialTest() { tutorials = true; }
    // The gems are added on top of what the profile holds, and before the scene starts, so that
    // the first check can weigh them against the price of a skill.
    void BootAtTheSpellBook(int gems) {
        GameApp::Options options;
        options.balance = ShippedBalance();
        options.dataDir = _data.Path();
        _app.Boot(options);
        Profile().SetCurrentLevel(2);
        Profile().SetTutorialStep(2);
        Project<Velto::Velto_Runeclash::Skills::ResourceController>().Add(
            Velto::Velto_Runeclash::Skills::TypeResource::Rubin, gems);
        StepUntilGameSceneStarted();
    }
    TutorialManagersController& Controller() {
        return *world().Scenes().FindObjectOfType<TutorialManagersController>();
    }
};

TEST_F(SpellBookTutorialTest, StartsAtTheSpellBooksLevelOnlyWhenTheGemsPayForASkill) {
    // Without added gems the purchase can't be made, and a tutorial asking for it would leave the
    // player stuck, so it must not start.
    BootAtTheSpellBook(0);
    EXPECT_FALSE(Controller().Tutorial(TutorialType::SpeelBook)->IsRunning());
    Project<Velto::Velto_Runeclash::Skills::ResourceController>().Add(
        Velto::Velto_Runeclash::Skills::TypeResource::Rubin, 60);
    // The 60 gems take effect at this new check.
    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundRequestRestart);
    EXPECT_TRUE(Controller().Tutorial(TutorialType::SpeelBook)->IsRunning());
    CoreTutorial::TutorialManager* runner = Controller()._tutorialManagersForSpellBook[0].Get();
    ASSERT_TRUE(StepUntil([&] { return runner->IsShowing() && !runner->IsFadingIn(); }, 200));
    Step(30);
    // Checked while the runner is showing: the tutorial must leave the one button it points at
    // usable.
    EXPECT_TRUE(Controller()._buyRandomSpellButton->IsPressable());
    EXPECT_EQ(runner->NumberStep, 0);
    Controller()._buyRandomSpellButton->_button->Click();
    // The purchase is the save point, reached within the click and before the player has done the
    // remaining steps.
    EXPECT_EQ(Profile().GetCurrentStepTutorial(), 3);
    Step(2);
    EXPECT_EQ(runner->NumberStep, 1);
    // The slot depends on which skill was bought, so it is read from the runner after the
    // purchase. It must already be listening for its click.
    auto* slot = dynamic_cast<CoreTutorial::ClickStep*>(runner->CurrentStep());
    ASSERT_NE(slot, nullptr) << "the bought skill's slot";
    EXPECT_TRUE(slot->IsRunning());
}

}  // namespace
