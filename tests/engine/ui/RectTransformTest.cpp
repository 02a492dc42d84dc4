/*
 * Checks how rectangles get their size and place from anchors, pivot, anchored position and size
 * delta, and how changes to a parent reach what lies below it. Expected places are written in the
 * plane of a centred parent and turned into screen coordinates with the fixture's Screen, which
 * works because the canvas has one unit per pixel. Many tests read a size or corner straight after
 * a change, with no layout call in between, so a rectangle has to answer with current values by
 * itself. The last test moves the canvas onto a plane before a camera.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::ui::RectTransform;
using ui_test::UiFixture;

class RectTransformTest : public UiFixture {};

// One set of inputs with the rectangle it should give. The size is the anchors' span times the
// parent's size plus the size delta. The pivot lies at the anchored position, measured from the
// point between the anchors that the pivot's own fractions pick.
struct AnchorCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Expected, in the parent's plane (parent 400 x 300 with its pivot at the centre): lower left, size.
    glm::vec2 min, size;
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    // Two cases worked through. "upper right, pivot there": the anchor is at (200, 150), the pivot
    // at (190, 140), and taking off 100 x 50 gives a lower left of (90, 90). "top bar": the
    // anchors span the full 400 and no height, so the size is 400 x 80, and hanging from y = 150
    // it starts at 70.
    const AnchorCase cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25}, {100, 50}},
        {"centre moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {30, -20},
         {100, 50},
         {-20, -45},
         {100, 50}},
        {"lower left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {100, 50}, {-190, -145}, {100, 50}},
        {"upper right, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {90, 90}, {100, 50}},
        {"upper left, centre pivot",
         {0, 1},
         {0, 1},
         {0.5f, 0.5f},
         {50, -25},
         {100, 50},
         {-200, 100},
         {100, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -150}, {400, 300}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -130},
         {380, 260}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {-200, 70}, {400, 80}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {-200, -150}, {200, 300}},
        {"pivot shifts, not anchors",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 50},
         {0, 0},
         {100, 50}},
    };
    RectTransform& parent = Rect(root(), "Parent", {0, 0}, {400, 300});
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh child per case, so that no value set by an earlier case can carry over.
        engine::GameObject& o = parent.gameObject().CreateChild(c.name);
        RectTransform& rt = RectTransform::Of(o);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_FLOAT_EQ(rt.size().x, c.size.x);
        EXPECT_FLOAT_EQ(rt.size().y, c.size.y);
        // Corner 0 is the lower left and corner 2 the upper right; for an unturned rectangle these
        // two fix the other two.
        const auto corners = rt.GetWorldCorners();
        // The canvas is one pixel per unit with its centre at the screen's centre.
        EXPECT_NEAR(corners[0].x, Screen(c.min).x, 1e-3f);
        EXPECT_NEAR(corners[0].y, Screen(c.min).y, 1e-3f);
        EXPECT_NEAR(corners[2].x, Screen(c.min + c.size).x, 1e-3f);
        EXPECT_NEAR(corners[2].y, Screen(c.min + c.size).y, 1e-3f);
        // Reading the anchored position back must return what was set, whatever the anchors and
        // pivot are.
        EXPECT_NEAR(rt.anchoredPosition().x, c.anchoredPosition.x, 1e-3f);
        EXPECT_NEAR(rt.anchoredPosition().y, c.anchoredPosition.y, 1e-3f);
        // The pivot is the object's local origin.
        const glm::vec3 pivotWorld = rt.transform().position();
        // The pivot is given as a fraction of the size, so it lies at min + size x pivot: for the
        // upper right case (90, 90) + (100, 50) = (190, 140).
        const glm::vec2 expectedPivot = Screen(c.min + c.size * c.pivot);
        EXPECT_NEAR(pivotWorld.x, expectedPivot.x, 1e-3f);
        EXPECT_NEAR(pivotWorld.y, expectedPivot.y, 1e-3f);
        // Size and position given in one call land on the very same floats.
        RectTransform& once =
            RectTransform::Of(parent.gameObject().CreateChild(std::string(c.name) + " at once"));
        once.SetAnchors(c.anchorMin, c.anchorMax);
        once.SetPivot(c.pivot);
        once.SetSizeDeltaAndAnchoredPosition(c.sizeDelta, c.anchoredPosition);
        // These two lines compare with == and no tolerance. Arithmetic in the combined setter that
        // is equal on paper but rounds differently from the two single setters would fail here.
        EXPECT_TRUE(once.sizeDelta() == rt.sizeDelta());
        EXPECT_TRUE(once.transform().localPosition() == rt.transform().localPosition());
    }
}

TEST_F(RectTransformTest, OffsetsReadAndWriteTheCornersAgainstTheAnchors) {
    RectTransform& parent = Rect(root(), "Parent", {0, 0}, {400, 300});
    RectTransform& rt = Rect(parent.transform(), "Child", {0, 0}, {0, 0});
    rt.SetAnchors({0, 0}, {1, 1});
    // With anchors on the parent's corners, the offsets are the distances of the child's own
    // corners from them, negative where the upper right corner lies inside.
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    // 400 - 10 - 30 = 360 across and 300 - 20 - 40 = 240 up.
    EXPECT_FLOAT_EQ(rt.size().x, 360.0f);
    EXPECT_FLOAT_EQ(rt.size().y, 240.0f);
    // Offset max was set after offset min, so this also shows that moving one corner leaves the
    // opposite one alone.
    EXPECT_NEAR(rt.offsetMin().x, 10.0f, 1e-4f);
    EXPECT_NEAR(rt.offsetMax().y, -40.0f, 1e-4f);
    const auto corners = rt.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, Screen({-190, -130}).x, 1e-3f);
    // Only the y is compared: 150 - 40 = 110, so the 0 given for x plays no part.
    EXPECT_NEAR(corners[2].y, Screen({0, 110}).y, 1e-3f);
}

TEST_F(RectTransformTest, AParentThatResizesKeepsTheChildsAnchoredPosition) {
    RectTransform& parent = Rect(root(), "Parent", {0, 0}, {400, 300});
    RectTransform& child = Rect(parent.transform(), "Child", {0, 0}, {50, 50});
    child.SetAnchors({1, 1}, {1, 1});
    // Half the child's 50 x 50 back from the anchor, which puts its upper right corner exactly on
    // the parent's.
    child.SetAnchoredPosition({-25, -25});
    parent.SetSizeDelta({600, 500});
    // The anchored position is relative to the anchor and must not change; what moves is the
    // anchor, from (200, 150) to (300, 250) as the parent grows around its centre.
    EXPECT_NEAR(child.anchoredPosition().x, -25.0f, 1e-4f);
    const auto corners = child.GetWorldCorners();
    // Still tucked into the parent's upper right corner.
    EXPECT_NEAR(corners[2].x, Screen({300, 250}).x, 1e-3f);
    EXPECT_NEAR(corners[2].y, Screen({300, 250}).y, 1e-3f);
}

// A change above an element whose size has been read (and kept) must reach it and what lies below it.
struct AncestorChange {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing; they get the
    // rectangles of the current case as arguments.
    void (*change)(RectTransform& top, RectTransform& middle, RectTransform& other);
    glm::vec2 middleSize, leafSize;
};

TEST_F(RectTransformTest, AChangeAboveAnElementReachesItsSize) {
    const AncestorChange cases[] = {
        {"the top's size",
         [](RectTransform& top, RectTransform&, RectTransform&) {
             // The top's new 600 x 500 less 20 x 20 gives 580 x 480 for the middle, and less 20 x
             // 10 again gives 560 x 470 for the leaf.
             top.SetSizeDelta({600, 500});
         },
         {580, 480},
         {560, 470}},
        {"the top's corner",
         [](RectTransform& top, RectTransform&, RectTransform&) {
             // Pushing the right edge out by 40 widens the top to 440, and both rectangles below
             // gain the same 40.
             top.SetOffsetMax(top.offsetMax() + glm::vec2(40, 0));
         },
         {420, 280},
         {400, 270}},
        {"the middle's anchors",
         [](RectTransform&, RectTransform& middle, RectTransform&) {
             // The middle now spans half of the top's 400 and keeps its size delta: 200 - 20 =
             // 180, and 160 for the leaf.
             middle.SetAnchors({0.5f, 0}, {1, 1});
         },
         {180, 280},
         {160, 270}},
        {"the middle's edge inset",
         [](RectTransform&, RectTransform& middle, RectTransform&) {
             // This fixes the width at 90 and leaves the vertical stretch alone, so the height
             // stays 280.
             middle.SetInsetAndSizeFromParentEdge(engine::ui::RectEdge::Left, 0, 90);
         },
         {90, 280},
         {70, 270}},
        {"the middle moved under another by its Transform",
         [](RectTransform&, RectTransform& middle, RectTransform& other) {
             // Reparented through the Transform and not through RectTransform::SetParent, so the
             // new parent's size must be picked up on this path too: 100 - 20 and 50 - 20.
             middle.transform().SetParent(&other.transform(), false);
         },
         {80, 30},
         {60, 20}},
        {"the top moved under the other",
         [](RectTransform& top, RectTransform&, RectTransform& other) {
             // Stretched over its parent with no size delta, the top takes on the other's 100 x 50
             // once it is moved there. Here the middle's own parent stays the same, and the change
             // comes from two levels above the leaf.
             top.SetAnchors({0, 0}, {1, 1});
             top.SetSizeDelta({0, 0});
             top.transform().SetParent(&other.transform(), false);
         },
         {80, 30},
         {60, 20}},
    };
    for (const AncestorChange& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& other = Rect(root(), "Other", {0, 0}, {100, 50});
        RectTransform& top = Rect(root(), "Top", {0, 0}, {400, 300});
        // Both below stretch over their parent, 20 and then 20 x 10 in from its edges.
        RectTransform& middle = Rect(top.transform(), "Middle", {0, 0}, {-20, -20});
        // Anchors on both corners turn the negative size deltas into margins: 400 - 20 and 300 -
        // 20 for the middle, then 20 x 10 less for the leaf.
        middle.SetAnchors({0, 0}, {1, 1});
        RectTransform& leaf = Rect(middle.transform(), "Leaf", {0, 0}, {-20, -10});
        leaf.SetAnchors({0, 0}, {1, 1});
        // These reads are part of the set-up as well as checks. They make the elements work out
        // their sizes before the change, and without them an outdated kept size could not show up.
        ASSERT_EQ(leaf.size(), glm::vec2(360, 270));
        ASSERT_EQ(middle.size(), glm::vec2(380, 280));
        c.change(top, middle, other);
        EXPECT_EQ(middle.size(), c.middleSize);
        EXPECT_EQ(leaf.size(), c.leafSize);
        // The rectangle is asked for separately from the size, so both ways of reading have to
        // follow the change.
        EXPECT_EQ(leaf.rect().width, c.leafSize.x);
    }
}

TEST_F(RectTransformTest, AParentThatGainsARectangleGivesItsChildItsSize) {
    engine::GameObject& plain = root().gameObject().CreateChild("Plain");
    RectTransform& leaf = Rect(plain.transform(), "Leaf", {0, 0}, {-20, -10});
    leaf.SetAnchors({0, 0}, {1, 1});
    ASSERT_EQ(leaf.size(), glm::vec2(-20, -10));  // no parent rectangle: one of zero size
    // Adds the rectangle to an object that already has a child. The leaf had found no parent
    // rectangle when its size was read above, and must notice the new one without being touched
    // itself.
    RectTransform& parent = RectTransform::Of(plain);
    // Written in terms of the parent's own size delta, so the test does not depend on the size a
    // new rectangle starts with.
    EXPECT_EQ(leaf.size(), parent.sizeDelta() - glm::vec2(20, 10));
    parent.SetSizeDelta({50, 60});
    // 50 - 20 and 60 - 10, the size of the parent less the leaf's margins.
    EXPECT_EQ(leaf.size(), glm::vec2(30, 50));
}

TEST_F(RectTransformTest, AParentsPivotMovesTheChildsAnchorWithIt) {
    RectTransform& parent = Rect(root(), "Parent", {0, 0}, {400, 300});
    RectTransform& child = Rect(parent.transform(), "Child", {0, 0}, {50, 50});
    child.SetAnchors({1, 1}, {1, 1});
    child.SetAnchoredPosition({-25, -25});
    ASSERT_NEAR(child.GetWorldCorners()[2].x, Screen({200, 150}).x, 1e-3f);
    // The parent's rectangle moves down and left by half its size; the child stays in its corner.
    parent.SetPivot({1, 1});
    EXPECT_NEAR(child.anchoredPosition().x, -25.0f, 1e-4f);
    const auto corners = child.GetWorldCorners();
    // With the pivot at its upper right corner and its position unchanged, the parent now reaches
    // from (-400, -300) to (0, 0), so the shared corner has moved from (200, 150) to the centre.
    EXPECT_NEAR(corners[2].x, Screen({0, 0}).x, 1e-3f);
    EXPECT_NEAR(corners[2].y, Screen({0, 0}).y, 1e-3f);
}

TEST_F(RectTransformTest, AParentRectangleDestroyedOnItsOwnIsNoLongerTheParents) {
    engine::GameObject& parentObject = root().gameObject().CreateChild("Parent");
    RectTransform& parent = RectTransform::Of(parentObject);
    parent.SetSizeDelta({400, 300});
    RectTransform& leaf = Rect(parentObject.transform(), "Leaf", {0, 0}, {-20, -10});
    leaf.SetAnchors({0, 0}, {1, 1});
    ASSERT_EQ(leaf.size(), glm::vec2(380, 290));
    // Only the component goes; the object and its Transform stay, so the leaf still has a parent
    // in the tree but none with a rectangle.
    engine::Object::Destroy(&parent);
    // Checked before the step, so the link has to be gone as soon as Destroy is called. The leaf
    // falls back to a parent of zero size, which leaves its bare size delta.
    EXPECT_EQ(leaf.parentRect(), nullptr);
    EXPECT_EQ(leaf.size(), glm::vec2(-20, -10));
    // Repeated after a step, so that completing the destruction does not alter the result.
    Step();
    EXPECT_EQ(leaf.size(), glm::vec2(-20, -10));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& rt = Rect(root(), "Child", {0, 0}, {50, 50});
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetAnchoredPosition({100, 100});
    // The move goes past the RectTransform. One world unit is one canvas unit here, so the
    // anchored position must follow by the same 10 and -5, from (100, 100) to (110, 95).
    rt.transform().SetPosition(rt.transform().position() + glm::vec3(10, -5, 0));
    EXPECT_NEAR(rt.anchoredPosition().x, 110.0f, 1e-3f);
    EXPECT_NEAR(rt.anchoredPosition().y, 95.0f, 1e-3f);
}

TEST_F(RectTransformTest, SetParentKeepsTheWorldPlacementOrTheAnchoredPosition) {
    RectTransform& a = Rect(root(), "A", {-200, 0}, {300, 300});
    RectTransform& b = Rect(root(), "B", {200, 0}, {300, 300});
    RectTransform& child = Rect(a.transform(), "Child", {10, 20}, {50, 50});
    const glm::vec3 before = child.transform().position();
    // With true the child stays where it is in the world. It stood at -200 + 10 = -190, and seen
    // from B at 200 that is -390.
    child.SetParent(&b, true);
    EXPECT_NEAR(child.transform().position().x, before.x, 1e-3f);
    EXPECT_NEAR(child.anchoredPosition().x, -390.0f, 1e-3f);
    // With false the anchored position stays and the world place changes: -390 from A at -200
    // gives -590.
    child.SetParent(&a, false);
    EXPECT_NEAR(child.anchoredPosition().x, -390.0f, 1e-3f);
    EXPECT_NEAR(child.transform().position().x, Screen({-590, 0}).x, 1e-3f);
}

TEST_F(RectTransformTest, ScreenAndLocalPointsConvertBothWaysThroughScaleAndRotation) {
    RectTransform& rt = Rect(root(), "Turned", {100, 50}, {200, 100});
    // Scaled and turned about the pivot, which is also the local origin and lies at (100, 50) on
    // the canvas.
    rt.transform().SetLocalScale({2, 2, 1});
    rt.transform().SetLocalEulerAngles({0, 0, 90});
    const glm::vec2 screen = rt.LocalToScreenPoint({10, 0});
    // Turned a quarter counter-clockwise and doubled: local +x points up the screen.
    EXPECT_NEAR(screen.x, Screen({100, 50}).x, 1e-3f);
    // 10 local units doubled are 20 on the screen, pointing up after the turn: 50 + 20 = 70.
    EXPECT_NEAR(screen.y, Screen({100, 70}).y, 1e-3f);
    glm::vec2 local;
    // The point comes back through the second argument, so success is asserted before it is read.
    ASSERT_TRUE(rt.ScreenToLocalPoint(screen, local));
    EXPECT_NEAR(local.x, 10.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    // The width of 200 reaches 100 local units to each side of the pivot, and (240 - 50) / 2 = 95
    // is within that while (260 - 50) / 2 = 105 is not.
    EXPECT_TRUE(rt.ContainsScreenPoint(Screen({100, 240})));   // 95 local units along x, inside
    EXPECT_FALSE(rt.ContainsScreenPoint(Screen({100, 260})));  // 105, outside
}

TEST_F(RectTransformTest, SiblingOrderFollowsTheTransform) {
    RectTransform& a = Rect(root(), "A", {0, 0}, {10, 10});
    RectTransform& b = Rect(root(), "B", {0, 0}, {10, 10});
    EXPECT_EQ(a.GetSiblingIndex(), 0);
    // Moving A to the end also shifts B down to index 0, as the two are the root's only children.
    a.SetAsLastSibling();
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_EQ(b.GetSiblingIndex(), 0);
    a.SetSiblingIndex(0);
    // Asked of the Transform this time, so the order set through the rectangle must be the tree's
    // own order.
    EXPECT_EQ(&root().GetChild(0), &a.transform());
}

TEST_F(RectTransformTest, ACameraCanvasLiesOnItsPlaneAndMapsLikeTheScreen) {
    engine::GameObject& camObject = engine::GameObject::Create("Camera");
    // Away from the origin in y and z, so a canvas that ignored the camera's place would be found
    // out.
    camObject.transform().SetPosition({0, 10, -20});
    auto& camera = camObject.AddComponent<engine::render::Camera>();
    engine::ui::Canvas& c = MakeCanvas("CameraCanvas", 0);
    c.SetRenderMode(engine::ui::CanvasRenderMode::ScreenSpaceCamera);
    c.SetWorldCamera(&camera);
    c.SetPlaneDistance(60.0f);
    // Places the canvas before the camera: -20 + 60 along z gives 40, and y follows the camera's
    // 10.
    ui().UpdateLayout();
    const glm::vec3 centre = c.transform().position();
    EXPECT_NEAR(centre.z, 40.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 10.0f, 1e-3f);

    RectTransform& rt = Rect(c.transform(), "Corner", {0, 0}, {100, 100});
    // Anchors and pivot all on the upper right with no offset, so the element's corner 2 is the
    // corner of the canvas itself.
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetAnchoredPosition({0, 0});
    const auto corners = rt.GetWorldCorners();
    // The element's corner is on the plane, where the camera sees the screen's corner.
    const glm::vec3 seen = camera.WorldToScreenPoint(corners[2]);
    // The screen is 1080 x 1920, and z is the distance from the camera, equal to the plane
    // distance of 60.
    EXPECT_NEAR(seen.x, 1080.0f, 0.5f);
    EXPECT_NEAR(seen.y, 1920.0f, 0.5f);
    EXPECT_NEAR(seen.z, 60.0f, 1e-2f);
    // 1080 - 100 = 980, so a unit on the canvas is still one pixel on the screen although it now
    // lies on a plane in the world.
    EXPECT_NEAR(rt.screenRect().x, 980.0f, 1e-2f);
    EXPECT_TRUE(rt.ContainsScreenPoint({1050, 1900}));
}

}  // namespace
