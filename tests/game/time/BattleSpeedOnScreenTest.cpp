/*
 * Runs the speed selector inside the real screen root together with the time controller, from a
 * touch on the button to the engine's time scale. A press changes the selector's index, the
 * selector publishes the factor on the shared bus, and the time controller multiplies it by the
 * remote factor and moves the time scale there. Rounds are started and ended through the same bus,
 * with the battle screen shown after the start event. Time changes are gradual, so the tests step
 * several frames before they read the scale.
 */
#include <any>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/BusEventHandlers/BusEventsTimeController.h"
#include "game/Core/TimeScaleHandler.h"
#include "game/DVR.h"
#include "game/RemoteConfig.h"
#include "game/Scenes/ScreenRootBuilder.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedController.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "game/saves/SaveWorld.h"
#include "support/WorldFixture.h"

namespace {

using Velto::GameEvent;

// The game scene's screen root with the time controller beside it; the speed button is pressed by touch.
class BattleSpeedOnScreenTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        DVR::Use(&remote);
        // With 1.5 here and 2.0 as the second choice, the product 3.0 cannot be mistaken for
        // either factor alone.
        remote.Apply({{DVR::kSpeedMultiplierName, 1.5}});
        saves.balance->MultiplierSpeedOnGame = {{"Normal", 1.0f}, {"Fast", 2.0f}};
        saves.Start();
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.AddComponent<engine::render::Camera>().SetMainCameraTag(true);

        engine::GameObject& time = engine::GameObject::Create("Time");
        // Kept inactive until Construct has passed in the bus and countdown, so the controller
        // wakes with both set.
        time.SetActive(false);
        time.AddComponent<BusEventsTimeController>().Construct(&bus, &countdown);
        time.SetActive(true);

        root = &ScreenRootBuilder::Build(CardsPanelLayout{}, "");
        battle = root->transform().Find("CameraCanvas/Battle");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers unchecked.
        ASSERT_NE(battle, nullptr);
        selector = battle->Find(ScreenRootBuilder::kBattleSpeedName)
                       ->gameObject()
                       .GetComponent<BattleSpeedController>();
        ASSERT_NE(selector, nullptr);
        selector->Inject(saves.balance.get(), &bus, saves.profile.get());
    }

    void TearDown() override {
        // World first, then the saves the selector points into, and last the global DVR pointer,
        // which would otherwise outlive the fixture's remote.
        WorldFixture::TearDown();
        saves.Stop();
        DVR::Use(nullptr);
    }

    void PressSpeed() {
        // The touch point comes from the laid-out rectangle, so the layout has to be current
        // before it is read.
        engine::ui::UiSystem::Current().UpdateLayout();
        engine::Transform* button = battle->Find(std::string(ScreenRootBuilder::kBattleSpeedName) + "/" +
                                                 ScreenRootBuilder::kBattleSpeedButtonName);
        // A failure here leaves this helper but not the calling test, which then fails on its own
        // checks.
        ASSERT_NE(button, nullptr);
        const engine::render::Rect rect = engine::ui::RectTransform::Of(button->gameObject()).screenRect();
        // This rectangle is measured from a corner, so half the size is added to reach the middle.
        const glm::vec2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
        auto& events = engine::ui::EventSystem::Current();
        // Down and up at one point with the same second argument make a single press.
        events.PointerDown(centre, 3);
        events.PointerUp(centre, 3);
    }

    std::string Label() {
        return battle->Find("BattleSpeed/BattleSpeedButton/Text")
            ->gameObject()
            .GetComponent<engine::ui::Text>()
            ->text();
    }

    // A round starts and the battle screen shows after it, as the shell does.
    void StartRound() {
        // The start event has to come first: it sets the scale for factor 1, and the showing then
        // publishes the saved choice over it.
        bus.DispatchEvent(GameEvent::RoundStarted, std::any{});
        battle->gameObject().SetActive(true);
        Step(8);
    }

    void EndRound() {
        bus.DispatchEvent(GameEvent::RoundEnded, std::any(true));
        // Hiding makes the next StartRound() a new showing, which is what announces the choice
        // again.
        battle->gameObject().SetActive(false);
        Step(8);
    }

    RemoteConfig remote;
    saves_test::SaveWorld saves;
    Velto::GlobalGameEventBus bus;
    // Construct needs a countdown; no test in this fixture starts it.
    TimeScaleHandler countdown;
    engine::GameObject* root = nullptr;
    engine::Transform* battle = nullptr;
    BattleSpeedController* selector = nullptr;
};

TEST_F(BattleSpeedOnScreenTest, PressedSpeedRunsTheBattleAtRemoteTimesChoiceAndSurvivesTheNextStart) {
    StartRound();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_EQ(Label(), "Speed x1");
    PressSpeed();
    Step(8);
    EXPECT_EQ(selector->IndexSpeedMultiplier(), 1);
    EXPECT_EQ(Label(), "Speed x2");
    // Remote 1.5 times the chosen 2.0.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    EndRound();
    // Outside a round neither the remote factor nor the choice applies.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // RoundStarted alone would set remote x 1; the battle screen showing after it brings the choice back.
    StartRound();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    EXPECT_EQ(Label(), "Speed x2");
}

TEST_F(BattleSpeedOnScreenTest, PressUnderAnOfferKeepsTheBattlePaused) {
    StartRound();
    bus.DispatchEvent(GameEvent::RoundPauseSet, std::any(true));
    Step(8);
    PressSpeed();
    Step(8);
    // The choice is taken at once although the battle stands still; just its effect on time waits.
    EXPECT_EQ(selector->IndexSpeedMultiplier(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    bus.DispatchEvent(GameEvent::RoundPauseSet, std::any(false));
    Step(8);
    // The release goes to the speed chosen during the pause, 1.5 x 2.0, not to the 1.5 that ran
    // before it.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
}

}  // namespace
