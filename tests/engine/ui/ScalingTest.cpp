/*
 * Checks that the canvas scale, the safe area and anchored elements follow the screen they are
 * shown on. A test sets the screen size, scaler settings or safe area, runs a layout pass, then
 * reads screen rectangles, which have their origin at the bottom left. Rectangles read before that
 * pass would still be those of the previous screen.
 */
#include <gtest/gtest.h>

#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::ui::CanvasScaleMode;
using engine::ui::RectTransform;
using ui_test::UiFixture;

class ScalingTest : public UiFixture {};

struct ScaleCase {
    glm::ivec2 screen;
    float match;
    float scale;
};

TEST_F(ScalingTest, ReferenceResolutionScalesToOtherScreens) {
    // Match 0 takes the width's ratio to the reference and match 1 the height's: 1080x2400 gives
    // 1080/1080 = 1 or 2400/1920 = 1.25. At 0.5 the result is the geometric mean, so 1440x1920
    // gives sqrt(1.3333 * 1) = 1.1547.
    const ScaleCase cases[] = {
        {{1080, 1920}, 0.5f, 1.0f},      {{540, 960}, 0.5f, 0.5f},    {{2160, 3840}, 0.0f, 2.0f},
        {{1080, 2400}, 0.0f, 1.0f},      {{1080, 2400}, 1.0f, 1.25f}, {{1440, 1920}, 0.5f, 1.1547005f},
        {{720, 1280}, 1.0f, 0.6666667f},
    };
    auto& scaler = canvas().gameObject().AddComponent<engine::ui::CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    RectTransform& corner = Rect(root(), "Corner", {0, 0}, {100, 100});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-20, -20});
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        render().SetScreenSize(c.screen);
        scaler.SetMatchWidthOrHeight(c.match);
        ui().UpdateLayout();
        EXPECT_NEAR(canvas().scaleFactor(), c.scale, 1e-4f);
        // The canvas is measured in units, not pixels: 1080 pixels at scale 1.25 leave 864 units.
        EXPECT_NEAR(canvas().rectTransform().size().x, static_cast<float>(c.screen.x) / c.scale, 1e-2f);
        // The element keeps its place against the upper right corner, scaled.
        const engine::render::Rect r = corner.screenRect();
        EXPECT_NEAR(r.xMax(), static_cast<float>(c.screen.x) - 20.0f * c.scale, 1e-2f);
        EXPECT_NEAR(r.yMax(), static_cast<float>(c.screen.y) - 20.0f * c.scale, 1e-2f);
        EXPECT_NEAR(r.width, 100.0f * c.scale, 1e-2f);
    }
}

TEST_F(ScalingTest, ExpandAndShrinkFitTheWholeReferenceOrFillTheScreen) {
    auto& scaler = canvas().gameObject().AddComponent<engine::ui::CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1000, 1000});
    scaler.SetScreenMatchMode(engine::ui::ScreenMatchMode::Expand);
    // The ratios are 500/1000 = 0.5 and 2000/1000 = 2. Expand takes the smaller, Shrink the
    // larger.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({500, 2000}), 0.5f);
    scaler.SetScreenMatchMode(engine::ui::ScreenMatchMode::Shrink);
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({500, 2000}), 2.0f);
    scaler.SetUiScaleMode(CanvasScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(3.0f);
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({500, 2000}), 3.0f);
}

TEST_F(ScalingTest, SafeAreaFitterKeepsTheScreenClearOfTheNotch) {
    RectTransform& safe = Rect(root(), "Safe", {0, 0}, {10, 10});
    safe.gameObject().AddComponent<engine::ui::SafeAreaFitter>();
    RectTransform& top = Rect(safe.transform(), "TopBar", {0, 0}, {0, 100});
    // Anchored across the parent's width with a size of 0 there, the bar is as wide as the safe
    // area.
    top.SetAnchors({0, 1}, {1, 1});
    top.SetPivot({0.5f, 1});
    top.SetAnchoredPosition({0, 0});
    ui().UpdateLayout();
    // Without a notch the safe area is the whole screen.
    EXPECT_NEAR(safe.screenRect().height, 1920.0f, 1e-3f);
    EXPECT_NEAR(top.screenRect().yMax(), 1920.0f, 1e-3f);

    // The area starts 60 pixels up and is 1780 high, so its top, and the bar's, lies at 60 + 1780
    // = 1840.
    ui().SetSafeArea({0, 60, 1080, 1780});
    ui().UpdateLayout();
    EXPECT_NEAR(safe.screenRect().y, 60.0f, 1e-3f);
    EXPECT_NEAR(top.screenRect().yMax(), 1840.0f, 1e-3f);
    EXPECT_NEAR(top.screenRect().width, 1080.0f, 1e-3f);
    ui().ResetSafeArea();
    ui().UpdateLayout();
    EXPECT_NEAR(top.screenRect().yMax(), 1920.0f, 1e-3f);
}

TEST_F(ScalingTest, ScreenSizeChangesAreFollowedByTheNextLayoutPass) {
    RectTransform& bottom = Rect(root(), "Bottom", {0, 0}, {0, 200});
    bottom.SetAnchors({0, 0}, {1, 0});
    bottom.SetPivot({0.5f, 0});
    bottom.SetAnchoredPosition({0, 0});
    render().SetScreenSize({720, 1600});
    // No explicit UpdateLayout() here: the frame itself has to pick up the new size.
    Step();
    EXPECT_NEAR(bottom.screenRect().width, 720.0f, 1e-3f);
    EXPECT_NEAR(bottom.screenRect().y, 0.0f, 1e-3f);
}

}  // namespace
