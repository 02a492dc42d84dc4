/*
 * Checks the floating texts that appear over a battle: their wording, which deaths raise them,
 * their animation and their reuse. The fixture attaches the battle UI to a fresh canvas and finds
 * the panel in it. Tests then trigger texts through TextFeedback or a unit's death and read the
 * live ones back through Shown.
 */
#include "game/Visual/IndicatorsPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingTextFeedback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/HealthBar/BattleCanvasSeam.h"
#include "game/Visual/FlyingText.h"
#include "tests/game/units/BattleFixture.h"

namespace units_test {
namespace {

class IndicatorsPanelTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        engine::ui::Canvas& canvas = engine::ui::UiFactory::CreateCanvas("Battle");
        BattleCanvasSeam::Attach(canvas);
        // The panel is looked up only after Attach, which is what puts it under the canvas.
        panel = canvas.GetComponentInChildren<IndicatorsPanel>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use panel
        // unchecked.
        ASSERT_NE(panel, nullptr);
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (engine::ui::Text* text : panel->FeedbackFloatingText()->LiveTexts()) {
            texts.push_back(text->text());
        }
        return texts;
    }

    IndicatorsPanel* panel = nullptr;
};

TEST_F(IndicatorsPanelTest, DamageNumbersAreRoundedUpAndWrittenWithoutDecimals) {
    Velto::FlyingText::TextFeedback(12.2f, glm::vec3(0.0f), "", nullptr);
    Velto::FlyingText::TextFeedback(5.0f, glm::vec3(0.0f), "", nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"13", "5"}));
}

TEST_F(IndicatorsPanelTest, ExperienceFloatsOverDyingEnemyUnitsOnly) {
    Unit& mine = SpawnAt(*blue, "Statue", glm::vec3(30.0f, 0.0f, 0.0f));
    Unit& theirs = SpawnAt(*red, "Statue", glm::vec3(-30.0f, 0.0f, 0.0f));
    // The first death is on the Blue side and must leave no text, so the single one found later
    // can only come from the Red unit.
    mine.Health()->Reduce(5000.0f);
    EXPECT_TRUE(Shown().empty());
    theirs.Health()->Reduce(5000.0f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"+XP"});
}

TEST_F(IndicatorsPanelTest, ATextRisesFadesAndIsReusedWhenItHasEnded) {
    Velto::FlyingText::TextFeedback(7.0f, glm::vec3(0.0f), "", nullptr);
    engine::ui::Text* first = panel->FeedbackFloatingText()->LiveTexts().at(0);
    const glm::vec2 start = first->rectTransform().anchoredPosition();
    StepSeconds(0.4f);
    EXPECT_GT(first->rectTransform().anchoredPosition().y, start.y);
    EXPECT_LT(first->color().a, 1.0f);
    // 0.9 seconds in all, by which time the text has ended and its object is inactive.
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(first->gameObject().activeSelf());
    Velto::FlyingText::TextFeedback(9.0f, glm::vec3(0.0f), "", nullptr);
    // Comparing pointers, not wording, proves that the ended text object was taken again instead
    // of a second one being made.
    EXPECT_EQ(panel->FeedbackFloatingText()->LiveTexts(), std::vector<engine::ui::Text*>{first});
}

TEST_F(IndicatorsPanelTest, WithDrawingOffNoTextIsMade) {
    world().Extension<engine::render::RenderSystem>().SetEnabled(false);
    Velto::FlyingText::TextFeedback(12.2f, glm::vec3(0.0f), "", nullptr);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace units_test
