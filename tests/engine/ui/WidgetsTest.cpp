/*
 * Builds widgets on the fixture's canvas and checks them through taps and drags at screen points,
 * change events, rectangles and drawn quads. Screen() turns offsets from the canvas's centre into
 * screen points, with y growing upwards. The event tests gather what the listeners hear in a
 * vector and compare it whole, so a missing, extra or reordered event fails. The scroll tests
 * share one list, whose content position runs from 0 at the top to 600 at the bottom.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/NullRenderBackend.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::ui::RectTransform;
using engine::ui::UiFactory;
using ui_test::UiFixture;

class WidgetsTest : public UiFixture {};

TEST_F(WidgetsTest, ToggleRaisesItsStateOnChangeAndOnSetup) {
    engine::ui::Toggle& toggle = UiFactory::CreateToggle(root(), "Sound", "Sound", {300, 60});
    std::vector<bool> seen;
    toggle.onValueChanged().AddListener([&](bool on) { seen.push_back(on); });
    toggle.Setup(false);
    toggle.SetIsOn(false);  // no change, no event
    // Turned on silently, so the tap has an on state to flip. Of the two events expected below,
    // the first comes from Setup and the second from that tap.
    toggle.SetIsOnWithoutNotify(true);
    Tap(RectTransform::Of(toggle.gameObject()).screenRect().center());
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(toggle.graphic()->enabled());
    toggle.SetIsOn(true);
    EXPECT_TRUE(toggle.graphic()->enabled());
    EXPECT_EQ(seen.back(), true);
}

TEST_F(WidgetsTest, SliderClampsRoundsAndFollowsTheFinger) {
    engine::ui::Slider& slider = UiFactory::CreateSlider(root(), "Volume", {400, 40});
    std::vector<float> seen;
    slider.onValueChanged().AddListener([&](float v) { seen.push_back(v); });
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(10.0f);
    slider.SetValue(12.0f);
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    slider.SetValueWithoutNotify(2.5f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
    // Fill and handle are placed by anchors at the normalised value, 2.5 / 10 = 0.25, and must
    // move even when the value is set without an event.
    EXPECT_FLOAT_EQ(slider.fillRect()->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(slider.handleRect()->anchorMin().x, 0.25f);
    // Switching to whole numbers rounds the current 2.5 to 3 at once and raises the event, which
    // is why 3 is among the values seen and 2.5 is not.
    slider.SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider.value(), 3.0f);

    // Touch three quarters along, then drag to the far left.
    events().PointerDown(Screen({100, 0}));
    // The slider is 400 wide about the centre, so x = 100 is 300 from its left end: 300 / 400 of
    // 10 is 7.5, rounded to 8.
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);
    // The left end is at -200, so this point is 100 beyond it and the value stops at 0. The
    // release at the same point raises no second event.
    events().PointerMove(Screen({-300, 0}));
    events().PointerUp(Screen({-300, 0}));
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    EXPECT_EQ(seen, (std::vector<float>{10.0f, 3.0f, 8.0f, 0.0f}));

    slider.SetInteractable(false);
    events().PointerDown(Screen({100, 0}));
    events().PointerUp(Screen({100, 0}));
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
}

TEST_F(WidgetsTest, DropdownOpensAListAndSelectsTheTappedOption) {
    engine::ui::Dropdown& dropdown =
        UiFactory::CreateDropdown(root(), "Levels", {"Level 1", "Level 2", "Level 3"}, {300, 50});
    std::vector<int> seen;
    dropdown.onValueChanged().AddListener([&](int i) { seen.push_back(i); });
    EXPECT_EQ(dropdown.captionText()->text(), "Level 1");
    Tap(Screen({0, 0}));
    ASSERT_TRUE(dropdown.IsExpanded());
    const auto items = dropdown.Items();
    ASSERT_EQ(items.size(), 3u);
    const glm::vec2 third = RectTransform::Of(*items[2]).screenRect().center();
    // The dropdown is 50 high about the centre, so -25 is its lower edge.
    EXPECT_LT(third.y, Screen({0, -25}).y);  // the list hangs below the dropdown
    Tap(third);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(dropdown.captionText()->text(), "Level 3");
    // A tap beside the open list closes it without a choice.
    Tap(Screen({0, 0}));
    ASSERT_TRUE(dropdown.IsExpanded());
    // Within the screen's half size of 540 x 960, but well to the side of the 300-wide dropdown.
    Tap(Screen({400, 700}));
    EXPECT_FALSE(dropdown.IsExpanded());
    dropdown.SetValueWithoutNotify(0);
    // The choice of the third option is the one event; closing without a choice and the silent set
    // add none, though the silent set still changes the caption.
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(dropdown.captionText()->text(), "Level 1");
}

// 36 options of 100 units are taller than the 1920-unit screen: the list is cut to the screen, scrolls,
// and opens with the selected option on screen.
TEST_F(WidgetsTest, DropdownTallerThanTheScreenScrollsWithTheSelectionInView) {
    std::vector<std::string> options;
    for (int i = 1; i <= 36; ++i) {
        options.push_back("Level " + std::to_string(i));
    }
    engine::ui::Dropdown& dropdown = UiFactory::CreateDropdown(root(), "Levels", options, {300, 50});
    dropdown.SetItemHeight(100.0f);
    struct Case {
        int selected;
    };
    // The first option, one further down and the last. Option 20 starts 2000 units down the full
    // list, already past the 1920-unit screen, so it can be in view only if the list opens
    // scrolled.
    for (const Case& c : {Case{0}, Case{20}, Case{35}}) {
        SCOPED_TRACE(c.selected);
        dropdown.SetValueWithoutNotify(c.selected);
        dropdown.Show();
        ASSERT_TRUE(dropdown.IsExpanded());
        // No frame is stepped in this loop, so the layout is brought up to date by hand before the
        // rectangles are read.
        ui().UpdateLayout();
        const auto list = RectTransform::Of(*dropdown.List()).screenRect();
        EXPECT_GE(list.y, -0.5f);
        EXPECT_LE(list.yMax(), static_cast<float>(kScreen.y) + 0.5f);
        ASSERT_NE(dropdown.List()->GetComponent<engine::ui::ScrollRect>(), nullptr);
        EXPECT_TRUE(dropdown.List()->GetComponent<engine::ui::ScrollRect>()->vertical());
        const auto items = dropdown.Items();
        ASSERT_EQ(items.size(), 36u);
        const auto shown = RectTransform::Of(*items[static_cast<std::size_t>(c.selected)]).screenRect();
        EXPECT_GE(shown.y, list.y - 0.5f);
        EXPECT_LE(shown.yMax(), list.yMax() + 0.5f);
        // The selected option takes the tap at its place.
        Tap(shown.center());
        // The closed list also leaves the dropdown ready for the next case to open it again.
        EXPECT_FALSE(dropdown.IsExpanded());
        EXPECT_EQ(dropdown.value(), c.selected);
    }
}

TEST_F(WidgetsTest, ImagesDrawWithTheirOwnMaterialsTextureOffsetAndTheRawImagesUvRect) {
    engine::ui::Image& a = UiFactory::CreateImage(root(), "A", "Circle", {1, 1, 1, 1}, {50, 50});
    engine::ui::Image& b = UiFactory::CreateImage(root(), "B", "Circle", {1, 1, 1, 1}, {50, 50});
    auto shared = std::make_shared<engine::render::Material>("Shared");
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    RectTransform::Of(a.gameObject()).SetAnchoredPosition({-200, 0});
    RectTransform::Of(b.gameObject()).SetAnchoredPosition({0, 0});
    // Asking for material() gives this image a material of its own, so the write does not reach
    // the shared one that b still draws with.
    a.material().SetMainTextureOffset({0.25f, 0.5f});
    EXPECT_EQ(shared->mainTextureOffset(), glm::vec2(0.0f));  // b's look stays

    engine::GameObject& rawObject = root().gameObject().CreateChild("Raw");
    RectTransform::Of(rawObject).SetSizeDelta({50, 50});
    RectTransform::Of(rawObject).SetAnchoredPosition({200, 0});
    engine::ui::RawImage& raw = rawObject.AddComponent<engine::ui::RawImage>();
    raw.SetTextureName("Circle");
    raw.SetUvRect({0.1f, 0.2f, 2.0f, 3.0f});
    raw.material().SetMainTextureOffset({0.5f, 0.0f});
    Step();
    auto quads = render().nullBackend()->Quads();
    // The test does not rely on drawing order. The images stand at x = -200, 0 and 200, so after
    // sorting by left edge, index 0 is a, 1 is b and 2 is the raw image.
    std::sort(quads.begin(), quads.end(), [](const auto* l, const auto* r) { return l->rect.x < r->rect.x; });
    std::vector<glm::vec2> offsets;
    std::vector<glm::vec2> scales;
    for (const auto* q : quads) {
        offsets.push_back(q->uvOffset);
        scales.push_back(q->uvScale);
    }
    ASSERT_EQ(offsets.size(), 3u);
    EXPECT_EQ(offsets[0], glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(offsets[1], glm::vec2(0.0f));
    // The raw image's UV origin is added to its material's offset: 0.1 + 0.5 = 0.6 and 0.2 + 0 =
    // 0.2. The UV rectangle's size becomes the scale.
    EXPECT_NEAR(offsets[2].x, 0.6f, 1e-5f);
    EXPECT_NEAR(offsets[2].y, 0.2f, 1e-5f);
    EXPECT_EQ(scales[2], glm::vec2(2.0f, 3.0f));
    EXPECT_EQ(scales[0], glm::vec2(1.0f));
}

TEST_F(WidgetsTest, BuiltElementsSitAtTheParentsCentreWhateverItsPivot) {
    RectTransform& parent = Rect(root(), "Panel", {0, 0}, {400, 300});
    // This pivot is the panel's top left corner, 200 left of and 150 above its centre, so an icon
    // placed from the pivot would miss the centre by that much.
    parent.SetPivot({0, 1});
    engine::ui::Image& image =
        UiFactory::CreateImage(parent.transform(), "Icon", "Circle", {1, 1, 1, 1}, {50, 50});
    RectTransform& rt = RectTransform::Of(image.gameObject());
    EXPECT_NEAR(rt.anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(rt.anchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(rt.screenRect().center().x, parent.screenRect().center().x, 1e-3f);
    EXPECT_NEAR(rt.screenRect().center().y, parent.screenRect().center().y, 1e-3f);
}

// A 400-unit view over ten rows of 100 units, which leaves 1000 - 400 = 600 units to scroll.
class ScrollTest : public UiFixture {
protected:
    void SetUp() override {
        // The base set-up must come first, since it makes the canvas that root() reads.
        UiFixture::SetUp();
        scroll = &UiFactory::CreateScrollView(root(), "List", {400, 400}, true, 0.0f);
        for (int i = 0; i < 10; ++i) {
            Rect(scroll->content()->transform(), "Row", {0, 0}, {400, 100});
        }
        // The rows change the content's height, so the layout runs before a test reads or drags
        // the list.
        ui().UpdateLayout();
    }
    engine::ui::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, NormalisedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->content()->size().y, 1000.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    // Normalised 0 is the bottom, where the content has moved up by the full 600; 0.5 is half of
    // that, 300.
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 600.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 300.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollTest, AFlungListGlidesOnAndStopsAtItsEnd) {
    scroll->SetMovementType(engine::ui::ScrollMovementType::Clamped);
    events().PointerDown(Screen({0, 0}));
    for (int i = 1; i <= 5; ++i) {
        // Stepping between the moves spreads the drag over several frames, so there is elapsed
        // time from which to work out the release velocity.
        Step();
        events().PointerMove(Screen({0, 20.0f * static_cast<float>(i)}));
    }
    Step();
    events().PointerUp(Screen({0, 100}));
    const float released = scroll->content()->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 100.0f);
    StepSeconds(0.2f);
    EXPECT_GT(scroll->content()->anchoredPosition().y, released);
    StepSeconds(10.0f);
    // Ten seconds let the glide finish. Clamped movement may not pass the end, so 600 is a hard
    // limit apart from rounding.
    EXPECT_LE(scroll->content()->anchoredPosition().y, 600.0f + 1e-3f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollTest, AnElasticListSpringsBackAfterAnOverscroll) {
    // No movement type is set here, so the test relies on the view being elastic as built.
    events().PointerDown(Screen({0, 0}));
    events().PointerMove(Screen({0, -20}));
    events().PointerMove(Screen({0, -220}));
    events().PointerUp(Screen({0, -220}));
    // Pulled 200 past the top, it shows less than that.
    const float pulled = scroll->content()->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f);
    StepSeconds(2.0f);
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollTest, LockingTheAxisStopsDragging) {
    // The fling test shows that an upward drag of 100 moves a free list, so content that stays at
    // 0 here means the lock held.
    scroll->SetVertical(false);
    events().PointerDown(Screen({0, 0}));
    events().PointerMove(Screen({0, 100}));
    events().PointerUp(Screen({0, 100}));
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 0.0f);
}

}  // namespace
