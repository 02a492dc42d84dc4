/*
 * Drives a speed selector and its button on a small screen built by hand, with a real profile and
 * save behind them. A click moves an index through the balance's multiplier list, stores it in the
 * profile and publishes the matching factor on the bus, while the label shows the index plus one.
 * The fixture listens on the same bus and keeps the factors in arrival order, so a test can check
 * the announcement made on showing as well as those made by clicks. The listener has to be
 * subscribed before the selector is shown, or that first announcement is lost.
 */
#include <any>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedButton.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedController.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "game/saves/SaveWorld.h"
#include "support/WorldFixture.h"

namespace {

using Velto::GameEvent;

// The selector on its screen, with its button below it, over a real profile and save file.
class BattleSpeedControllerTest : public testing_support::WorldFixture {
protected:
    // The multiplier table is filled before the saves start, and the subscription is in place
    // before a test builds its selector.
    void SetUp() override {
        saves.balance->MultiplierSpeedOnGame = {{"Normal", 1.0f}, {"Fast", 1.5f}, {"Fastest", 2.5f}};
        saves.Start();
        bus.SubscribeTo(GameEvent::RoundTimeSpeedReceived, this, &BattleSpeedControllerTest::OnSpeed);
    }

    // The world goes first because the selector holds raw pointers to the balance and profile that
    // the saves own.
    void TearDown() override {
        WorldFixture::TearDown();
        saves.Stop();
    }

    // any_cast needs the exact type: a double or int payload throws bad_any_cast here instead of
    // being converted.
    void OnSpeed(GameEvent /*e*/, const std::any& payload) {
        published.push_back(std::any_cast<float>(payload));
    }

    // Built inactive and injected, then shown, as the battle screen does.
    BattleSpeedController& MakeSelector() {
        engine::GameObject& screen = engine::GameObject::Create("SpeedController");
        // Inactive, so the component does not start work before its dependencies, button and
        // reward objects are in place.
        screen.SetActive(false);
        auto& selector = screen.AddComponent<BattleSpeedController>();
        selector.Inject(saves.balance.get(), &bus, saves.profile.get());
        engine::GameObject& buttonObject = engine::GameObject::Create("SpeedButton", &screen.transform());
        buttonObject.AddComponent<engine::ui::Button>();
        auto& button = buttonObject.AddComponent<BattleSpeedButton>();
        engine::GameObject& labelObject = engine::GameObject::Create("Label", &buttonObject.transform());
        label = &labelObject.AddComponent<engine::ui::Text>();
        button.Setup(label, nullptr, {"speed_1", "speed_2", "speed_3"});
        // Left active, so that a false activeSelf() later proves the selector hid it.
        reward = &engine::GameObject::Create("RewardSpeed");
        selector.SetRewardSpeedObjects({reward});
        // This is the showing: the saved factor is published during this call.
        screen.SetActive(true);
        return selector;
    }

    saves_test::SaveWorld saves;
    Velto::GlobalGameEventBus bus;
    // Compared as a whole, so a repeated or missing announcement fails a test too.
    std::vector<float> published;
    // Points into the selector built last; a second MakeSelector() overwrites it, and it dangles
    // once the label's object is destroyed.
    engine::ui::Text* label = nullptr;
    engine::GameObject* reward = nullptr;
};

TEST_F(BattleSpeedControllerTest, ShowingAnnouncesTheSavedSpeedAndHidesTheRewardObjects) {
    saves.profile->SetCurrentIndexSpeedMultiplier(1);
    auto& selector = MakeSelector();
    EXPECT_EQ(selector.IndexSpeedMultiplier(), 1);
    // Index 1 of {1.0, 1.5, 2.5} gives factor 1.5, yet the label below reads "x2", the place in
    // the list.
    EXPECT_EQ(published, std::vector<float>{1.5f});
    EXPECT_FALSE(reward->activeSelf());
    ASSERT_NE(selector.SpeedButton(), nullptr);
    EXPECT_TRUE(selector.SpeedButton()->gameObject().activeSelf());
    EXPECT_EQ(label->text(), "Speed x2");
    // Each showing of the battle screen announces it again.
    selector.gameObject().SetActive(false);
    selector.gameObject().SetActive(true);
    EXPECT_EQ(published, (std::vector<float>{1.5f, 1.5f}));
}

TEST_F(BattleSpeedControllerTest, ThreeClicksReturnToTheFirstChoiceLabelledByIndex) {
    auto& selector = MakeSelector();
    auto* button = selector.SpeedButton();
    std::vector<std::string> labels;
    for (int click = 0; click < 3; ++click) {
        button->ClickButton();
        labels.push_back(label->text());
    }
    // Four entries for three clicks: showing publishes 1.0, then the index goes 1, 2 and back to
    // 0.
    EXPECT_EQ(published, (std::vector<float>{1.0f, 1.5f, 2.5f, 1.0f}));
    EXPECT_EQ(labels, (std::vector<std::string>{"Speed x2", "Speed x3", "Speed x1"}));
    EXPECT_EQ(selector.IndexSpeedMultiplier(), 0);
}

TEST_F(BattleSpeedControllerTest, ButtonPressGoesThroughTheEngineButton) {
    auto& selector = MakeSelector();
    selector.SpeedButton()->GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(selector.IndexSpeedMultiplier(), 1);
    EXPECT_EQ(label->text(), "Speed x2");
}

TEST_F(BattleSpeedControllerTest, ChosenIndexIsSavedAtOnceAndSurvivesARestart) {
    auto& selector = MakeSelector();
    selector.ClickSpeedUp();
    selector.ClickSpeedUp();
    // Read before anything is destroyed or restarted, so the click itself must have stored the
    // value.
    EXPECT_EQ(saves.Value(Velto::Runeclash::Data::PlayerSave::_keyIndexSpeedMultiplier), 2);
    engine::Object::Destroy(&selector.gameObject());
    // Lets the destroy take effect, so the old selector is gone before the saves restart.
    Step();
    saves.Restart();
    // Leaves just what the second selector publishes.
    published.clear();
    auto& again = MakeSelector();
    EXPECT_EQ(again.IndexSpeedMultiplier(), 2);
    EXPECT_EQ(published, std::vector<float>{2.5f});
    EXPECT_EQ(label->text(), "Speed x3");
}

class SavedIndexOutsideTest : public BattleSpeedControllerTest, public ::testing::WithParamInterface<int> {};

// A save from a balance with more choices (or a hand-edited one) plays the first speed and keeps its value.
TEST_P(SavedIndexOutsideTest, ReadsAsTheFirstChoiceAndKeepsTheStoredValue) {
    saves.profile->SetCurrentIndexSpeedMultiplier(GetParam());
    auto& selector = MakeSelector();
    EXPECT_EQ(selector.IndexSpeedMultiplier(), 0);
    EXPECT_EQ(published, std::vector<float>{1.0f});
    EXPECT_EQ(label->text(), "Speed x1");
    // The fallback to 0 happens on reading; showing the selector does not write it back.
    EXPECT_EQ(saves.Value(Velto::Runeclash::Data::PlayerSave::_keyIndexSpeedMultiplier), GetParam());
}

// With three choices, 3 is the first index past the end, 7 lies further out and -1 falls below the
// start.
INSTANTIATE_TEST_SUITE_P(Indices, SavedIndexOutsideTest, ::testing::Values(3, 7, -1));

// The label goes first (a screen rebuilt under the button); a later press must not write through it.
TEST_F(BattleSpeedControllerTest, PressAfterTheLabelIsGoneStillChangesTheSpeed) {
    auto& selector = MakeSelector();
    // The label is a child of the button's object, so the button outlives it while still holding
    // the pointer it got in Setup.
    engine::Object::Destroy(&label->gameObject());
    Step();
    selector.SpeedButton()->ClickButton();
    EXPECT_EQ(selector.IndexSpeedMultiplier(), 1);
    EXPECT_EQ(published, (std::vector<float>{1.0f, 1.5f}));
}

TEST(BattleSpeedButtonTest, LabelShowsThePlaceNotTheFactor) {
    // Index plus one, which needs neither a world nor a balance.
    EXPECT_EQ(BattleSpeedButton::Label(0), "Speed x1");
    EXPECT_EQ(BattleSpeedButton::Label(2), "Speed x3");
}

}  // namespace
