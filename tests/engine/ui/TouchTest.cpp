/*
 * Checks which element a touch reaches and what it does there, from the hit test to the button's
 * click. Tests place elements around the canvas's centre, turn those positions into screen points
 * with Screen(), and send them in through Tap() or the separate pointer calls. Buttons made by the
 * fixture write their name into a shared log when clicked, so the log's content and order show who
 * took each touch. Elements added later among siblings lie on top, which many of the setups rely
 * on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::ui::Button;
using engine::ui::RectTransform;
using ui_test::UiFixture;

class TouchTest : public UiFixture {
protected:
    // A button whose clicks are written into `log` under its name.
    Button& MakeButton(engine::Transform& parent, const std::string& name, glm::vec2 position,
                       glm::vec2 size) {
        // The Image is what the touch hits; the Button on the same object then handles it.
        RectTransform& rt = Rect(parent, name, position, size);
        rt.gameObject().AddComponent<engine::ui::Image>();
        Button& b = rt.gameObject().AddComponent<Button>();
        // The name is captured by value, because the listener is called long after the caller's
        // string may be gone.
        b.onClick().AddListener([this, name] { log.push_back(name); });
        return b;
    }

    std::vector<std::string> log;
};

TEST_F(TouchTest, TheTopmostElementWins) {
    MakeButton(root(), "Under", {0, 0}, {300, 300});
    MakeButton(root(), "Over", {100, 0}, {300, 300});
    // Under spans x from -150 to 150 and Over from -50 to 250. At 150 Over is on top; at -100
    // there is only Under.
    Tap(Screen({150, 0}));
    Tap(Screen({-100, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Over", "Under"}));
    EXPECT_EQ(events().RaycastTop(Screen({150, 0}))->name(), "Over");
}

TEST_F(TouchTest, SiblingOrderAndCanvasSortingOrderDecideWhatIsOnTop) {
    Button& first = MakeButton(root(), "First", {0, 0}, {200, 200});
    MakeButton(root(), "Second", {0, 0}, {200, 200});
    // Becoming the last sibling puts First above Second, though it was created before it.
    first.transform().SetAsLastSibling();
    Tap(Screen({0, 0}));
    engine::ui::Canvas& popup = MakeCanvas("Popup", 5);
    MakeButton(popup.transform(), "Popup", {0, 0}, {100, 100});
    Tap(Screen({0, 0}));
    // With order 5 the popup lies above the root canvas and takes the touch; with -1 it falls
    // behind, and First is hit again.
    popup.SetSortingOrder(-1);
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"First", "Popup", "First"}));
}

TEST_F(TouchTest, ATouchOnAnElementWithoutHandlerClimbsToTheParentsButton) {
    Button& b = MakeButton(root(), "Card", {0, 0}, {300, 300});
    RectTransform& icon = Rect(b.transform(), "Icon", {0, 0}, {100, 100});
    // The icon covers the point (10, 10) and is hit first. Having no handler, it passes the click
    // up to Card instead of swallowing it.
    icon.gameObject().AddComponent<engine::ui::Image>();
    Tap(Screen({10, 10}));
    EXPECT_EQ(log, (std::vector<std::string>{"Card"}));
}

TEST_F(TouchTest, ElementsThatTakeNoTouchesLetThemThrough) {
    MakeButton(root(), "Button", {0, 0}, {300, 300});
    RectTransform& label = Rect(root(), "Label", {0, 0}, {300, 300});
    auto& text = label.gameObject().AddComponent<engine::ui::Text>();
    text.SetText("over the button");
    // The label lies above the button and would take the touch if it were still a raycast target.
    text.SetRaycastTarget(false);
    RectTransform& hidden = Rect(root(), "Hidden", {0, 0}, {300, 300});
    hidden.gameObject().AddComponent<engine::ui::Image>();
    hidden.gameObject().SetActive(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Button"}));
}

struct GroupCase {
    const char* name;
    bool interactable;
    bool blocksRaycasts;
    // The name of the button expected to take the click.
    const char* clicked;
};

TEST_F(TouchTest, ACanvasGroupThatBlocksNoTouchesOrIsNotInteractablePassesTheTouchOn) {
    const GroupCase cases[] = {
        {"normal", true, true, "Front"},
        {"not blocking", true, false, "Back"},
        {"not interactable", false, true, "Back"},
        {"neither", false, false, "Back"},
    };
    MakeButton(root(), "Back", {0, 0}, {400, 400});
    RectTransform& panel = Rect(root(), "Panel", {0, 0}, {400, 400});
    auto& group = panel.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // Front is two levels below the group, so the group's flags have to reach it through Inner.
    RectTransform& inner = Rect(panel.transform(), "Inner", {0, 0}, {400, 400});
    MakeButton(inner.transform(), "Front", {0, 0}, {200, 200});
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same elements serve each case, so clicks of the one before must not remain.
        log.clear();
        group.SetInteractable(c.interactable);
        group.SetBlocksRaycasts(c.blocksRaycasts);
        Tap(Screen({0, 0}));
        EXPECT_EQ(log, (std::vector<std::string>{c.clicked}));
        // Where Front lets the touch through, Back still lies under the pointer, so the pointer
        // counts as over the UI either way.
        EXPECT_TRUE(events().IsPointerOverUI(0));
    }
}

TEST_F(TouchTest, AGroupThatIgnoresItsParentsTakesTouchesAgain) {
    RectTransform& panel = Rect(root(), "Panel", {0, 0}, {400, 400});
    auto& outer = panel.gameObject().AddComponent<engine::ui::CanvasGroup>();
    outer.SetBlocksRaycasts(false);
    outer.SetInteractable(false);
    Button& b = MakeButton(panel.transform(), "Inner", {0, 0}, {200, 200});
    Tap(Screen({0, 0}));
    // Nothing lies behind the panel, so a touch that the group lets through reaches no button.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(b.IsInteractable());
    auto& own = b.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // The button's own group now decides alone. It takes touches and is interactable by default,
    // which undoes both of the outer group's settings.
    own.SetIgnoreParentGroups(true);
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Inner"}));
    EXPECT_TRUE(b.IsInteractable());
}

TEST_F(TouchTest, AMaskClipsTheHitTest) {
    MakeButton(root(), "Back", {0, 0}, {1000, 1000});
    RectTransform& viewport = Rect(root(), "Viewport", {0, 0}, {200, 200});
    viewport.gameObject().AddComponent<engine::ui::Mask>();
    // The button spans y from 50 to 250, the mask from -100 to 100. The tap at 90 lies in both;
    // the one at 150 is on the button but clipped, so it falls through to Back.
    MakeButton(viewport.transform(), "Clipped", {0, 150}, {100, 200});
    Tap(Screen({0, 90}));   // inside the mask and the button
    Tap(Screen({0, 150}));  // on the button, outside the mask
    EXPECT_EQ(log, (std::vector<std::string>{"Clipped", "Back"}));
}

TEST_F(TouchTest, NestedMasksThatDoNotMeetTakeNoTouches) {
    MakeButton(root(), "Back", {0, 0}, {1000, 1000});
    RectTransform& outer = Rect(root(), "Outer", {-100, 0}, {200, 200});
    outer.gameObject().AddComponent<engine::ui::Mask>();
    // The position is relative to Outer's centre at -100, so Inner spans x from 0 to 200 while
    // Outer spans -200 to 0. They meet only in the line x = 0, where testing each mask by itself
    // with its edges included would let Hidden take the touch.
    RectTransform& inner = Rect(outer.transform(), "Inner", {200, 0}, {200, 200});
    inner.gameObject().AddComponent<engine::ui::Mask>();
    MakeButton(inner.transform(), "Hidden", {0, 0}, {200, 200});
    Tap(Screen({0, 0}));  // on the edge the two masks share
    EXPECT_EQ(log, (std::vector<std::string>{"Back"}));
}

TEST_F(TouchTest, ACutOutHoleLetsTouchesThroughTheDimming) {
    MakeButton(root(), "Target", {200, 200}, {100, 100});
    RectTransform& dim = Rect(root(), "Dimming", {0, 0}, {0, 0});
    // Fills the canvas and, added after Target, covers it. Without the hole the dimming would take
    // each touch.
    dim.Stretch();
    dim.gameObject().AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 0.5f});
    auto& cutout = dim.gameObject().AddComponent<engine::ui::CutoutMask>();
    // A bare rectangle without a graphic, so it marks the place of the hole and takes no touches
    // itself. It reaches from 140 to 260 and leaves the whole target, 150 to 250, open.
    RectTransform& hole = Rect(root(), "Hole", {200, 200}, {120, 120});
    cutout.SetHole(&hole);
    Tap(Screen({200, 200}));
    EXPECT_EQ(log, (std::vector<std::string>{"Target"}));
    EXPECT_EQ(events().RaycastTop(Screen({-200, -200}))->name(), "Dimming");
    cutout.SetEnabled(false);
    Tap(Screen({200, 200}));
    // With the cutout off the dimming is closed again, so the second tap adds no click.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TouchTest, AShapedHoleLetsTouchesThroughOnlyInsideItsShape) {
    MakeButton(root(), "Target", {0, 0}, {200, 200});
    RectTransform& dim = Rect(root(), "Dimming", {0, 0}, {0, 0});
    dim.Stretch();
    dim.gameObject().AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 0.5f});
    auto& cutout = dim.gameObject().AddComponent<engine::ui::CutoutMask>();
    cutout.SetHole(&Rect(root(), "Hole", {0, 0}, {200, 200}));
    cutout.SetSprite("Circle");
    // The disc has a radius of 100 and the point is sqrt(95² + 95²), about 134, from its centre.
    // The point at (60, 0) is well inside.
    Tap(Screen({95, 95}));  // in the hole's square, outside its disc: the dimming takes it
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(events().RaycastTop(Screen({95, 95}))->name(), "Dimming");
    Tap(Screen({60, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Target"}));
}

TEST_F(TouchTest, AClickNeedsTheReleaseOverTheSameButton) {
    MakeButton(root(), "A", {-200, 0}, {100, 100});
    MakeButton(root(), "B", {200, 0}, {100, 100});
    // Far above the 400 units moved below, so no drag begins. The click is then missing because
    // the release is over another button, not because a drag cancelled it.
    events().SetDragThreshold(1000.0f);
    events().PointerDown(Screen({-200, 0}));
    events().PointerMove(Screen({200, 0}));
    events().PointerUp(Screen({200, 0}));
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, DraggingAListDoesNotPressTheButtonUnderTheFinger) {
    engine::ui::ScrollRect& scroll = engine::ui::UiFactory::CreateScrollView(root(), "List", {400, 400});
    Button& item = MakeButton(scroll.content()->transform(), "Item", {0, 0}, {400, 100});
    // With the item they add up to 1000 units of height against a view of 400, which leaves room
    // to scroll.
    for (int i = 0; i < 9; ++i) {
        Rect(scroll.content()->transform(), "Filler", {0, 0}, {400, 100});
    }
    ui().UpdateLayout();
    // Read after the layout pass, as the item has no settled place in the list before it.
    const glm::vec2 start = RectTransform::Of(item.gameObject()).screenRect().center();
    events().PointerDown(start);
    EXPECT_TRUE(item.isPressed());
    // Far enough to start a drag, which takes the press away from the button at once, before the
    // release.
    events().PointerMove(start + glm::vec2(0, 40));
    EXPECT_FALSE(item.isPressed());
    events().PointerMove(start + glm::vec2(0, 80));
    // The finger is 80 above the start and the item has moved up by 40, so the finger is still
    // within its half height of 50. The release is over the item, and only the drag prevents a
    // click.
    events().PointerUp(start + glm::vec2(0, 80));
    EXPECT_TRUE(log.empty());
    // The content follows the finger from where the drag began (the first move).
    EXPECT_NEAR(scroll.content()->anchoredPosition().y, 40.0f, 1e-3f);
    // A tap without moving still clicks.
    const glm::vec2 now = RectTransform::Of(item.gameObject()).screenRect().center();
    // The item has moved with the content, so its centre is read again for the tap.
    Tap(now);
    EXPECT_EQ(log, (std::vector<std::string>{"Item"}));
}

TEST_F(TouchTest, ButtonListenersAreAddedRemovedAndAllRemoved) {
    Button& b = MakeButton(root(), "B", {0, 0}, {100, 100});
    int extra = 0;
    const auto id = b.onClick().AddListener([&] { ++extra; });
    Tap(Screen({0, 0}));
    EXPECT_TRUE(b.onClick().RemoveListener(id));
    Tap(Screen({0, 0}));
    // The extra listener ran for the first tap alone, while the fixture's listener logged both:
    // removing one by its id leaves the others.
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(log.size(), 2u);
    b.onClick().RemoveAllListeners();
    Tap(Screen({0, 0}));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(b.onClick().ListenerCount(), 0u);
}

TEST_F(TouchTest, AButtonTintsWhilePressedAndIgnoresTouchesWhenNotInteractable) {
    Button& b = MakeButton(root(), "B", {0, 0}, {100, 100});
    auto* image = b.GetComponent<engine::ui::Image>();
    events().PointerDown(Screen({0, 0}));
    EXPECT_EQ(image->tint(), b.pressedColor());
    events().PointerUp(Screen({0, 0}));
    EXPECT_EQ(image->tint(), b.normalColor());
    b.SetInteractable(false);
    // Setting the button itself changes the tint at once, with no frame in between.
    EXPECT_EQ(image->tint(), b.disabledColor());
    Tap(Screen({0, 0}));
    // A click from code is refused like a touch, so the log keeps just the one click from before.
    b.Click();
    EXPECT_EQ(log.size(), 1u);
    // The colour itself is left to the screens (and their tweens).
    EXPECT_EQ(image->color(), glm::vec4(1.0f));
}

TEST_F(TouchTest, AButtonsTintFollowsTheCanvasGroupAboveOnceDrawingResumes) {
    RectTransform& panel = Rect(root(), "Panel", {0, 0}, {400, 400});
    auto& group = panel.gameObject().AddComponent<engine::ui::CanvasGroup>();
    Button& b = MakeButton(panel.transform(), "B", {0, 0}, {100, 100});
    auto* image = b.GetComponent<engine::ui::Image>();
    Step();
    ASSERT_EQ(image->tint(), b.normalColor());
    // The group changes while nothing is drawn, and a whole frame passes that way. The tint must
    // not miss the change: it has to be right after the first frame drawn again.
    render().SetEnabled(false);
    group.SetInteractable(false);
    Step();
    render().SetEnabled(true);
    Step();
    EXPECT_EQ(image->tint(), b.disabledColor());
    group.SetInteractable(true);
    Step();
    EXPECT_EQ(image->tint(), b.normalColor());
}

TEST_F(TouchTest, IsPointerOverUiFollowsEachPointer) {
    MakeButton(root(), "B", {0, 0}, {100, 100});
    events().PointerDown(Screen({0, 0}), 1);
    // Well outside the button, so the second pointer is down over nothing.
    events().PointerDown(Screen({400, 400}), 2);
    EXPECT_TRUE(events().IsPointerOverUI(1));
    EXPECT_FALSE(events().IsPointerOverUI(2));
    // Without an id, one pointer over the UI is enough; pointer 1 is. An id that was never
    // pressed, such as 7, gives false.
    EXPECT_TRUE(events().IsPointerOverUI());
    EXPECT_FALSE(events().IsPointerOverUI(7));
    EXPECT_FALSE(events().IsPointerOverUI(Screen({300, 0})));
    events().PointerMove(Screen({300, 0}), 1);
    EXPECT_FALSE(events().IsPointerOverUI(1));
}

TEST_F(TouchTest, ADestroyedButtonTakesNoRelease) {
    Button& b = MakeButton(root(), "B", {0, 0}, {100, 100});
    events().PointerDown(Screen({0, 0}));
    engine::Object::Destroy(&b.gameObject());
    // Lets the destruction take effect while the pointer is still down, so the release finds its
    // pressed button gone. `b` must not be used from here on.
    Step();
    events().PointerUp(Screen({0, 0}));
    EXPECT_TRUE(log.empty());
}

}  // namespace
