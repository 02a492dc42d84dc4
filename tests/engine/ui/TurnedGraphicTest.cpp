/*
 * Checks how an image and its text are drawn when their card is turned about the vertical axis.
 * Each run draws the card unturned and keeps the text's width, then turns it by the parameter's
 * angle, draws another frame and reads what the null backend received.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/NullRenderBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::ui::Image;
using engine::ui::Text;
using ui_test::UiFixture;

struct TurnCase {
    float degrees;
    bool drawn;
};

class TurnedGraphicTest : public UiFixture, public ::testing::WithParamInterface<TurnCase> {
protected:
    // The card: an image with a text on it, turned about the vertical axis.
    void SetUp() override {
        // Has to come first: the root and renderer used below belong to the base fixture.
        UiFixture::SetUp();
        UseMonospace();
        card = &Rect(root(), "Card", {0, 0}, {200, 300});
        card->gameObject().AddComponent<Image>();
        text = &Rect(card->transform(), "Name", {0, 0}, {200, 40}).gameObject().AddComponent<Text>();
        text->SetText("Frost");
        Step();
        // at() throws if no text was drawn, so a bad setup fails here.
        wideText = render().nullBackend()->Texts().at(0)->rect.width;
    }

    void Turn(float degrees) {
        // Sets the rotation rather than adding to it, so the angle counts from the unturned card.
        card->transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
        Step();
    }

    engine::ui::RectTransform* card = nullptr;
    Text* text = nullptr;
    float wideText = 0.0f;
};

TEST_P(TurnedGraphicTest, ATurnedImageAndTextNarrowByTheCosineAndHideTheirFacePast90Degrees) {
    const TurnCase& c = GetParam();
    Turn(c.degrees);
    const auto quads = render().nullBackend()->Quads();
    const auto texts = render().nullBackend()->Texts();
    if (!c.drawn) {
        EXPECT_TRUE(quads.empty());
        EXPECT_TRUE(texts.empty());
        return;
    }
    // At 60 degrees the cosine is 0.5, so the 200 wide image becomes 100 wide.
    const float cosine = std::cos(glm::radians(c.degrees));
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0]->rect.width, 200.0f * cosine, 0.01f);
    EXPECT_FLOAT_EQ(quads[0]->rect.height, 300.0f);
    EXPECT_NEAR(quads[0]->rect.center().x, Screen({0, 0}).x, 0.01f);  // narrowed about its pivot
    EXPECT_NEAR(quads[0]->rotationDegrees, 0.0f, 0.01f);              // not turned in the screen's plane
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0]->scaleX, cosine, 0.001f);
    // Four units of the width don't narrow, so they come off both sides: 104 unturned becomes 50 +
    // 4 = 54 at 60 degrees.
    EXPECT_NEAR(texts[0]->rect.width - 4.0f, (wideText - 4.0f) * cosine, 0.01f);
}

// 89 and 90 sit on either side of the limit. 300 equals -60, so the face is visible again.
INSTANTIATE_TEST_SUITE_P(Angles, TurnedGraphicTest,
                         ::testing::Values(TurnCase{0.0f, true}, TurnCase{60.0f, true}, TurnCase{89.0f, true},
                                           TurnCase{90.0f, false}, TurnCase{120.0f, false},
                                           TurnCase{180.0f, false}, TurnCase{300.0f, true}));

}  // namespace
