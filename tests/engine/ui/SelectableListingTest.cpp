/*
 * Checks the list of selectable elements that SelectableListing::Collect makes from the live UI:
 * their names, order, window rectangles and whether they can be used. Tests build a small
 * hierarchy, run a frame with Step() so that layout is settled, then collect. Most compare names
 * alone through a helper; the placement test passes a window size and compares rectangles. Hidden
 * elements are left out, while shown ones that can't be used stay in the list, marked as such.
 */
#include "engine/ui/SelectableListing.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::render::Rect;
using engine::ui::Button;
using engine::ui::RectTransform;
using engine::ui::SelectableListing;
using ui_test::UiFixture;

class SelectableListingTest : public UiFixture {
protected:
    // The Image gives the button something to draw. With the default position it sits at its
    // parent's centre, so buttons made without one overlap, which the listing doesn't mind.
    Button& MakeButton(engine::Transform& parent, const std::string& name, glm::vec2 position = {0, 0},
                       glm::vec2 size = {200, 100}) {
        RectTransform& rt = Rect(parent, name, position, size);
        rt.gameObject().AddComponent<engine::ui::Image>();
        return rt.gameObject().AddComponent<Button>();
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& e : SelectableListing::Collect(ui())) {
            names.push_back(e.name);
        }
        return names;
    }
};

struct PlacementCase {
    const char* name;
    glm::ivec2 screen;
    glm::vec2 window;  // zero: the screen's size
    bool scaleWithScreen;
    // Read only when scaleWithScreen is false; the other branch takes its scale from the screen.
    float scaleFactor;
    Rect expected;  // in window pixels from the top left
};

TEST_F(SelectableListingTest, RectanglesAreInWindowPixelsFromTheTopLeftAtEverySizeAndScale) {
    // A 200 x 100 button 100 right of and 200 above the canvas's centre, in canvas units.
    const PlacementCase cases[] = {
        {"one pixel per unit", {1080, 1920}, {0, 0}, false, 1.0f, {540, 710, 200, 100}},
        {"half-size screen, scaled from the reference", {540, 960}, {0, 0}, true, 1.0f, {270, 355, 100, 50}},
        {"a dense screen behind a window of half its pixels",
         {2160, 3840},
         {1080, 1920},
         false,
         2.0f,
         {540, 710, 200, 100}},
    };
    // In the first case the button's centre is at (540 + 100, 960 + 200) = (640, 1160) from the
    // bottom left. Its left edge is 640 - 100 = 540 and its top 1160 + 50 = 1210, which is 1920 -
    // 1210 = 710 from the top. In the dense case the edges are at 1080 and 1420 screen pixels, and
    // the window's half size brings them back to 540 and 710.
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        render().SetScreenSize(c.screen);
        engine::ui::Canvas* canvas = nullptr;
        if (c.scaleWithScreen) {
            canvas = &engine::ui::UiFactory::CreateCanvas("Scaled");
        } else {
            canvas = &MakeCanvas("Fixed", 1);
            canvas->gameObject().AddComponent<engine::ui::CanvasScaler>().SetScaleFactor(c.scaleFactor);
        }
        MakeButton(canvas->transform(), "Play", {100, 200});
        Step();
        const std::vector<SelectableListing::Element> listed = SelectableListing::Collect(ui(), c.window);
        // An assertion that ends the test, because listed[0] is read next.
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].name, "Play");
        EXPECT_NEAR(listed[0].window.x, c.expected.x, 0.01f);
        EXPECT_NEAR(listed[0].window.y, c.expected.y, 0.01f);
        EXPECT_NEAR(listed[0].window.width, c.expected.width, 0.01f);
        EXPECT_NEAR(listed[0].window.height, c.expected.height, 0.01f);
        EXPECT_TRUE(listed[0].interactable);
        // Canvases from earlier cases stay in the scene. Left active, this one's button would be
        // listed in the next case too and break the count of one.
        canvas->gameObject().SetActive(false);
    }
}

TEST_F(SelectableListingTest, OnlyWhatIsShownIsListedInDrawingOrder) {
    MakeButton(root(), "Shown");
    MakeButton(root(), "Inactive").gameObject().SetActive(false);
    MakeButton(root(), "Switched off").SetEnabled(false);
    RectTransform& faded = Rect(root(), "Faded", {0, 0}, {400, 400});
    // Alpha 0 on the parent's group hides the button, though the button itself is active and
    // enabled. The half-faded group below is still visible, so its button is listed.
    faded.gameObject().AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.0f);
    MakeButton(faded.transform(), "In a faded group");
    RectTransform& dim = Rect(root(), "Dim", {0, 0}, {400, 400});
    dim.gameObject().AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.5f);
    MakeButton(dim.transform(), "In a half-faded group");
    RectTransform& back = Rect(root(), "Back", {0, 0}, {400, 400});
    back.gameObject().AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.0f);
    auto& own = MakeButton(back.transform(), "Own group, parents ignored")
                    .gameObject()
                    .AddComponent<engine::ui::CanvasGroup>();
    // The group sits on the button itself and cuts it off from Back's alpha of 0, so the button is
    // drawn and listed.
    own.SetIgnoreParentGroups(true);
    RectTransform& nested = Rect(root(), "Nested", {0, 0}, {400, 400});
    nested.gameObject().AddComponent<engine::ui::Canvas>().SetEnabled(false);
    MakeButton(nested.transform(), "On a switched-off canvas");
    // Toggles and sliders are listed as well as buttons, once each and under their object's name:
    // "Toggle", not its label "Sound".
    engine::ui::UiFactory::CreateToggle(root(), "Toggle", "Sound", {300, 80});
    engine::ui::UiFactory::CreateSlider(root(), "Slider", {300, 40}, false);
    engine::ui::Canvas& hidden = MakeCanvas("Hidden canvas", 2);
    MakeButton(hidden.transform(), "On a hidden root canvas");
    hidden.SetEnabled(false);
    Step();
    // The order is that in which the siblings were added to the root, which is also the order they
    // are drawn in.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Shown", "In a half-faded group",
                                                 "Own group, parents ignored", "Toggle", "Slider"}));
}

TEST_F(SelectableListingTest, AnElementIsInteractableOnlyWhenItAndEveryGroupAboveAre) {
    MakeButton(root(), "Free");
    MakeButton(root(), "Off").SetInteractable(false);
    RectTransform& locked = Rect(root(), "Locked", {0, 0}, {400, 400});
    locked.gameObject().AddComponent<engine::ui::CanvasGroup>().SetInteractable(false);
    // Inner has no group of its own, so the lock has to be found two levels above the button.
    RectTransform& inner = Rect(locked.transform(), "Inner", {0, 0}, {400, 400});
    MakeButton(inner.transform(), "Under a locked group");
    Step();
    const auto listed = SelectableListing::Collect(ui());
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_TRUE(listed[0].interactable);
    EXPECT_FALSE(listed[1].interactable);
    EXPECT_FALSE(listed[2].interactable);
    // The element points at the live object in the scene, here Inner's one child.
    EXPECT_EQ(listed[2].object, &inner.transform().GetChild(0).gameObject());
}

// The listing reads each object's components as the UI keeps them found: a component added or destroyed
// after a listing shows in the next one, in the same frame too.
TEST_F(SelectableListingTest, ComponentsChangedAfterAListingShowInTheNext) {
    RectTransform& plain = Rect(root(), "Plain", {0, 0}, {200, 100});
    Button& gone = MakeButton(root(), "Gone");
    RectTransform& panel = Rect(root(), "Panel", {0, 0}, {400, 400});
    MakeButton(panel.transform(), "In the panel");
    Step();
    // This first listing has to come before the changes: without it nothing would have been looked
    // up yet that could go stale.
    ASSERT_EQ(Names(), (std::vector<std::string>{"Gone", "In the panel"}));
    plain.gameObject().AddComponent<engine::ui::Image>();
    plain.gameObject().AddComponent<Button>();
    // Destroys the Button component alone. The object "Gone" and its Image remain, but have
    // nothing selectable left to list.
    engine::Object::Destroy(&gone);
    // The change is on the parent, so the child's entry has to disappear although none of the
    // child's own components changed.
    panel.gameObject().AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.0f);
    // Collected before the next Step(), so the changes must count within the frame; the second
    // check shows that a full frame doesn't alter the result.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Plain"}));
    Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Plain"}));
}

}  // namespace
