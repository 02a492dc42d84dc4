/*
 * Plays one card sequence through a feedback player and checks how holds divide it into stages.
 * Playing runs the first stage and then waits; each resume runs one more, and the end of the last
 * stage raises the completed event. The fixture builds the sequence once for every test, and a
 * list of strings records the events in the order they come. The move's destination is left unset,
 * so a test that wants the card to fly must set it before playing.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/EventFeedback.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/HoldFeedback.h"
#include "engine/ui/PositionFeedback.h"
#include "engine/ui/RotationFeedback.h"
#include "engine/ui/ScaleFeedback.h"
#include "support/WorldFixture.h"

namespace {

using engine::ui::EventFeedback;
using engine::ui::FeedbackPlayer;
using engine::ui::HoldFeedback;
using engine::ui::PositionFeedback;
using engine::ui::RotationFeedback;
using engine::ui::ScaleFeedback;

// A card's sequence: fly in (scale 0 -> 1), hold, turn over (0 -> 180 degrees about the vertical), hold, fly
// to a destination found by its label.
class FeedbackHoldTest : public testing_support::WorldFixture {
protected:
    // The order of the Add calls is the order of the sequence. The two holds cut it into three
    // stages: grow, turn and move.
    void SetUp() override {
        engine::GameObject& object = engine::GameObject::Create("Card");
        card = &object.transform();
        destination = &engine::GameObject::Create("SpellBook").transform();
        destination->SetPosition({100.0f, 50.0f, 0.0f});
        player = &object.AddComponent<FeedbackPlayer>();
        // The player takes ownership and returns a reference to the stored feedback, so the
        // pointer kept here is valid only as long as the player keeps it.
        scale = &player->Add(std::make_unique<ScaleFeedback>(card));
        scale->duration = 0.2f;
        player->Add(std::make_unique<EventFeedback>([this] { events.push_back("in"); }));
        player->Add(std::make_unique<HoldFeedback>());
        turn = &player->Add(std::make_unique<RotationFeedback>(card));
        turn->duration = 0.2f;
        player->Add(std::make_unique<HoldFeedback>());
        // Kept in a local variable so that it can be set up before it is moved into the player;
        // afterwards the tests reach it by its label.
        auto move = std::make_unique<PositionFeedback>(card);
        move->label = "MoveToSpellbook";
        move->delay = 0.1f;
        move->duration = 0.2f;
        player->Add(std::move(move));
        player->Completed().Add([this] { events.push_back("completed"); });
        Step();
    }

    // The size of the turn from identity, without its axis or direction.
    float TurnDegrees() const { return glm::degrees(glm::angle(card->localRotation())); }

    engine::Transform* card = nullptr;
    engine::Transform* destination = nullptr;
    FeedbackPlayer* player = nullptr;
    ScaleFeedback* scale = nullptr;
    RotationFeedback* turn = nullptr;
    std::vector<std::string> events;
};

TEST_F(FeedbackHoldTest, PlayRunsToTheFirstHoldAndEachResumeToTheNextThenItCompletes) {
    player->Find<PositionFeedback>("MoveToSpellbook")->SetDestination(destination);
    EXPECT_EQ(player->StageCount(), 3);
    player->Play();
    // Play writes the first stage's start value at once, before any frame has passed.
    EXPECT_FLOAT_EQ(card->localScale().x, 0.0f);
    EXPECT_NEAR(TurnDegrees(), 0.0f, 0.01f);  // later stages are not written before they start
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(card->localScale().x, 1.0f);
    // A held player counts as not playing, so the two states have to be asked for separately.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->IsHeld());
    EXPECT_EQ(events, (std::vector<std::string>{"in"}));
    StepSeconds(0.5f);
    EXPECT_NEAR(TurnDegrees(), 0.0f, 0.01f);  // held: nothing moves

    EXPECT_TRUE(player->Resume());
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Stage(), 1);
    StepSeconds(0.1f);
    // Half of the 0.2 seconds gives about 90 degrees; the wide tolerance allows for time passing
    // in whole frames.
    EXPECT_NEAR(TurnDegrees(), 90.0f, 10.0f);
    StepSeconds(0.2f);
    EXPECT_NEAR(TurnDegrees(), 180.0f, 0.5f);
    EXPECT_TRUE(player->IsHeld());

    EXPECT_TRUE(player->Resume());
    StepSeconds(0.1f);  // its delay
    EXPECT_NEAR(card->position().x, 0.0f, 6.0f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(card->position().x, 100.0f);
    EXPECT_FLOAT_EQ(card->position().y, 50.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsHeld());
    EXPECT_EQ(events, (std::vector<std::string>{"in", "completed"}));
    // With nothing held any more, Resume does nothing and says so by returning false.
    EXPECT_FALSE(player->Resume());
}

TEST_F(FeedbackHoldTest, DisablingAHeldPlayerJumpsEveryStageLeftToItsEndAndCompletes) {
    player->Find<PositionFeedback>("MoveToSpellbook")->SetDestination(destination);
    player->Play();
    StepSeconds(0.3f);
    ASSERT_TRUE(player->IsHeld());
    // No step follows, so the jump to the end has to happen inside this call: the turn and the
    // move are finished and completed is raised before it returns.
    player->SetEnabled(false);
    EXPECT_FALSE(player->IsHeld());
    EXPECT_NEAR(TurnDegrees(), 180.0f, 0.5f);
    EXPECT_FLOAT_EQ(card->position().x, 100.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"in", "completed"}));
}

TEST_F(FeedbackHoldTest, APositionWithoutDestinationWritesNothingAndLabelsFindOnlyTheirKind) {
    // The label exists but belongs to a position feedback, so the search for another type gives
    // null and not a wrongly typed pointer.
    EXPECT_EQ(player->Find<RotationFeedback>("MoveToSpellbook"), nullptr);
    EXPECT_EQ(player->Find("Nothing"), nullptr);
    card->SetPosition({3.0f, 4.0f, 0.0f});
    player->Play();
    StepSeconds(0.3f);
    player->Resume();
    StepSeconds(0.3f);
    player->Resume();
    // The stage still takes its delay and duration, 0.3 seconds in all, and completes although it
    // moves nothing.
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(card->position().x, 3.0f);
    EXPECT_EQ(events.back(), "completed");
}

TEST_F(FeedbackHoldTest, StagesAddUpInTheTotalDuration) {
    // The move counts with its delay, 0.1 + 0.2 = 0.3. The holds add nothing, as their length
    // depends on when Resume is called.
    EXPECT_FLOAT_EQ(player->TotalDuration(), 0.2f + 0.2f + 0.3f);
}

}  // namespace
