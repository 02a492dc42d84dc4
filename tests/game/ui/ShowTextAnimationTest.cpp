/*
 * Plays a text banner through simulated time and checks its order of events: the line grows, the
 * icon fades in, the characters appear in turn, then all of it fades and the end callback runs.
 * The fixture builds the line, icon and text on one canvas and collects errors that async work
 * leaves unobserved, so a test can also show that a run ended without one. A separate test checks
 * that a skills view rejects a null manager.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/UnobservedErrors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/SelectedSkillsStatusView.h"
#include "game/UI/ShowTextAnimation.h"
#include "support/WorldFixture.h"

namespace {

using Velto::Runeclash::UI::ShowTextAnimation;

// A banner on a canvas: a line, an icon and the text that carries the animation.
class ShowTextAnimationTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // The handler captures this fixture, so the previous one is kept and put back in TearDown;
        // otherwise later tests would call into a destroyed object.
        _previous = engine::async::SetUnobservedErrorHandler(
            [this](std::exception_ptr error) { errors.push_back(engine::ErrorMessage(error)); });
        engine::ui::Canvas& canvas = engine::ui::UiFactory::CreateCanvas("Canvas");
        engine::Transform& root = canvas.transform();
        line = &engine::ui::UiFactory::CreateImage(root, "Line", "", {1, 1, 1, 1}, {400, 40}).transform();
        // The icon starts with alpha 0, so an alpha near 1 later can come only from the animation.
        icon = &engine::ui::UiFactory::CreateImage(root, "Icon", "", {1, 1, 1, 0}, {40, 40});
        text = &engine::ui::UiFactory::CreateText(root, "Text", "", 40, {1, 1, 1, 1}, {400, 60});
        banner = &text->gameObject().AddComponent<ShowTextAnimation>();
        banner->_linePanel = line;
        banner->_iconPanel = icon;
        Step();
    }
    void TearDown() override {
        // The world goes down first, while the handler is still installed, so errors raised during
        // teardown land in the list and not in the previous handler.
        WorldFixture::TearDown();
        engine::async::SetUnobservedErrorHandler(_previous);
    }

    // Reads one corner of the character's quad. The index counts spaces too and must lie within
    // the text laid out at that moment.
    float CharacterAlpha(int index) {
        return text->textInfo().characters[static_cast<std::size_t>(index)].vertexColors[0].a;
    }

    engine::Transform* line = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* text = nullptr;
    ShowTextAnimation* banner = nullptr;
    std::vector<std::string> errors;

private:
    engine::async::UnobservedErrorHandler _previous;
};

TEST_F(ShowTextAnimationTest, ARunRevealsCharactersInTurnThenFadesAndCallsBackOnce) {
    int ended = 0;
    banner->PlayAnimation("wave  3", [&] { ++ended; });
    Step();
    EXPECT_EQ(text->text(), "");  // the line grows first
    // The extra 0.1 s goes past the line and icon phases and into the reveal, but not to its end,
    // so the characters still differ in alpha.
    StepSeconds(ShowTextAnimation::kLineTime + ShowTextAnimation::kIconTime + 0.1f);
    // The two spaces make this seven characters long, so the digit is at index 6.
    ASSERT_EQ(text->text(), "wave  3");
    EXPECT_FLOAT_EQ(line->localScale().x, 1.0f);
    EXPECT_NEAR(icon->color().a, 1.0f, 1e-4f);
    // Mid-reveal the first character is further on than the last.
    EXPECT_GT(CharacterAlpha(0), CharacterAlpha(6));
    StepSeconds(4.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(banner->RunsInProgress(), 0);
    EXPECT_NEAR(text->color().a, 0.0f, 1e-4f);
    EXPECT_NEAR(icon->color().a, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(line->localScale().x, 0.0f);

    // The callbacks were cleared with the run's end.
    banner->PlayAnimation("wave  4");
    StepSeconds(4.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ShowTextAnimationTest, DestroyedMidRunItStopsWithoutCallingBack) {
    int ended = 0;
    banner->PlayAnimation("wave  1", [&] { ++ended; });
    StepSeconds(0.8f);
    // The animation component sits on the text's own object, so this destroys the component in the
    // middle of its run while the line and icon live on.
    engine::Object::Destroy(&text->gameObject());
    StepSeconds(4.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(errors.empty());
}

TEST(SelectedSkillsStatusViewTest, ConstructRefusesAMissingManagerByName) {
    // There is no fixture here, so the test makes its own world before it creates an object.
    engine::World world;
    auto& view =
        engine::GameObject::Create("Skills").AddComponent<Velto::Runeclash::UI::SelectedSkillsStatusView>();
    try {
        view.Construct(nullptr);
        // Reached only when Construct returns normally. An exception of another type isn't caught
        // below and fails the test as well.
        FAIL() << "no error";
    } catch (const engine::di::ArgumentNullException& error) {
        EXPECT_NE(std::string(error.what()).find("selectedSkillsManager"), std::string::npos);
    }
}

}  // namespace
