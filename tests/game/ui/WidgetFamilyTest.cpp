/*
 * Checks a set of small UI widgets by their visible results: cell positions in a grid, canvas
 * sorting orders, anchors under a notch, a looping movement, a material's texture offset and a
 * computed scroll position. The tests build widgets under the fixture's root, let a layout pass or
 * some frames run, and compare the outcome with numbers worked out by hand. Widgets that act when
 * enabled are configured while their object is inactive and then switched on, so that they start
 * with their final settings.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"
#include "game/UI/Widgets/CanvasSortingGroup.h"
#include "game/UI/Widgets/CenterBottomGrid.h"
#include "game/UI/Widgets/Parallax.h"
#include "game/UI/Widgets/ResetOffsetMainTexture.h"
#include "game/UI/Widgets/SafeAreaScreen.h"
#include "game/Utils/ScrollViewScroller.h"

namespace {

using engine::ui::RectTransform;
using engine::ui::TextAnchor;

class WidgetFamilyTest : public ui_test::UiFixture {
protected:
    // The grid is 500 by 400 with cells of 100, so three a row leave 200 units free and the
    // alignment shows. The children are made 10 by 10 on purpose, since the grid's cell size
    // should replace their own. Layout runs before returning, so positions can be read at once.
    CenterBottomGrid& Grid(int children, int perRow, TextAnchor alignment) {
        RectTransform& rect = Rect(root(), "Grid", {0, 0}, {500, 400});
        auto& grid = rect.gameObject().AddComponent<CenterBottomGrid>();
        grid.SetCellSize({100, 100});
        grid.SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
        grid.SetConstraintCount(perRow);
        grid.SetChildAlignment(alignment);
        for (int i = 0; i < children; ++i) {
            Rect(rect.transform(), "Cell" + std::to_string(i), {0, 0}, {10, 10});
        }
        ui().UpdateLayout();
        return grid;
    }
    // Destroy takes effect at the end of a frame, so a step is needed before the object is really
    // gone and the next case can build its own.
    void DestroyNow(engine::GameObject* object) {
        engine::Object::Destroy(object);
        Step();
    }
    // A child's cell, from the grid's upper left corner: (left, top).
    static glm::vec2 Cell(CenterBottomGrid& grid, int i) {
        const RectTransform& grid_rect = RectTransform::Of(grid.gameObject());
        const auto r = RectTransform::Of(grid.transform().GetChild(i).gameObject()).screenRect();
        const auto g = grid_rect.screenRect();
        // Screen y grows upwards, so the distance from the top is the difference of the upper
        // edges. A cell whose upper edge is at 300 in a grid that ends at 400 gives 100.
        return {r.x - g.x, g.yMax() - r.yMax()};
    }
};

// Seven at three a row: two full rows from the block's start, and the seventh alone, placed by the
// alignment (centred under the rows; at the right with a right alignment).
TEST_F(WidgetFamilyTest, TheLastShortLineOfAGridIsPlacedByItsOwnLength) {
    struct Case {
        TextAnchor alignment;
        float fullRowLeft;
        float lastLeft;
    };
    // The full rows are 300 wide in 500: centred they start at (500 - 300) / 2 = 100, right
    // aligned at 200. The lone cell is 100 wide, which gives (500 - 100) / 2 = 200 and 400.
    for (const Case& c : {Case{TextAnchor::UpperCenter, 100, 200}, Case{TextAnchor::UpperLeft, 0, 0},
                          Case{TextAnchor::UpperRight, 200, 400}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        CenterBottomGrid& grid = Grid(7, 3, c.alignment);
        for (int i = 0; i < 6; ++i) {
            // Index 4, for example, is column 1 of row 1: centred, its left is 100 + 100 = 200 and
            // its top 100.
            EXPECT_NEAR(Cell(grid, i).x, c.fullRowLeft + 100.0f * static_cast<float>(i % 3), 0.01f) << i;
            EXPECT_NEAR(Cell(grid, i).y, 100.0f * static_cast<float>(i / 3), 0.01f) << i;
        }
        EXPECT_NEAR(Cell(grid, 6).x, c.lastLeft, 0.01f);
        EXPECT_NEAR(Cell(grid, 6).y, 200.0f, 0.01f);
        DestroyNow(&grid.gameObject());
    }
}

TEST_F(WidgetFamilyTest, AFullLastLineAndACountBelowOneLayOutAsAPlainGrid) {
    CenterBottomGrid& six = Grid(6, 3, TextAnchor::UpperCenter);
    // The sixth cell is column 2 of the second row: 100 + 2 * 100 = 300 from the left and 100 from
    // the top, with no short line to move.
    EXPECT_NEAR(Cell(six, 5).x, 300.0f, 0.01f);
    EXPECT_NEAR(Cell(six, 5).y, 100.0f, 0.01f);
    DestroyNow(&six.gameObject());
    CenterBottomGrid& single = Grid(3, 0, TextAnchor::UpperLeft);  // counts as one a row
    EXPECT_EQ(single.constraintCount(), 1);
    // One cell a row puts the third child in the first column, two rows down.
    EXPECT_NEAR(Cell(single, 2).x, 0.0f, 0.01f);
    EXPECT_NEAR(Cell(single, 2).y, 200.0f, 0.01f);
}

// An authored order of 0 equals the stored one, yet is applied at creation: each canvas keeps its own
// initial order under the group's, which later orders add to.
TEST_F(WidgetFamilyTest, ASortingGroupAppliesItsOrderOverEachCanvasesOwn) {
    engine::ui::Canvas& a = MakeCanvas("A", 3);
    engine::ui::Canvas& b = MakeCanvas("B", 7);
    engine::GameObject& holder = engine::GameObject::Create("Group");
    // Kept inactive so that the group's start-up waits until the canvases and the authored order
    // are set.
    holder.SetActive(false);
    auto& group = holder.AddComponent<CanvasSortingGroup>();
    group.SetCanvases({&a, &b});
    group.SetAuthoredSortingOrder(0);
    // Changed after SetCanvases, so the 4 expected below shows that the group takes a canvas's own
    // order when it becomes active, not when the list is handed over.
    a.SetSortingOrder(4);  // as authored when the group is created
    holder.SetActive(true);
    EXPECT_EQ(a.sortingOrder(), 4);
    EXPECT_EQ(b.sortingOrder(), 7);
    group.SetSortingOrder(10);
    EXPECT_EQ(group.SortingOrder(), 10);
    EXPECT_EQ(a.sortingOrder(), 14);
    EXPECT_EQ(b.sortingOrder(), 17);
    // Orders add to the initial one and don't pile up: 4 - 2 = 2, where adding to the current 14
    // would give 12.
    group.SetSortingOrder(-2);
    EXPECT_EQ(a.sortingOrder(), 2);
}

TEST_F(WidgetFamilyTest, SafeAreaScreenMovesTheTopAnchorOnlyUnderANotch) {
    struct Case {
        engine::render::Rect safe;
        float top;
    };
    // The first safe area covers the full height, so the anchor stays at 1 and the offset isn't
    // applied. The second ends at 1824 of 1920, which is 0.95, and the offset of 0.02 is added to
    // that.
    for (const Case& c : {Case{{0, 0, 1080, 1920}, 1.0f}, Case{{0, 0, 1080, 1824}, 0.95f + 0.02f}}) {
        ui().SetSafeArea(c.safe);
        RectTransform& rect = Rect(root(), "Screen", {0, 0}, {0, 0});
        rect.SetAnchors({0.2f, 0.0f}, {0.8f, 1.0f});
        auto& screen = rect.gameObject().AddComponent<SafeAreaScreen>();
        screen.SetOffset(0.02f);
        Step();
        EXPECT_NEAR(rect.anchorMax().y, c.top, 1e-4f);
        // The other anchor values must stay as set above; 0.8 and 0.2 differ from the usual 0 and
        // 1, so an overwritten x would show.
        EXPECT_FLOAT_EQ(rect.anchorMax().x, 0.8f);
        EXPECT_FLOAT_EQ(rect.anchorMin().y, 0.0f);
        DestroyNow(&rect.gameObject());
    }
}

TEST_F(WidgetFamilyTest, ParallaxLoopsFromItsStartAndStopsWhenDisabled) {
    RectTransform& rect = Rect(root(), "Clouds", {10, 0}, {100, 100});
    rect.gameObject().SetActive(false);
    auto& parallax = rect.gameObject().AddComponent<Parallax>();
    parallax.SetTargetPosition({110, 0});
    parallax.SetDuration(1.0f);
    rect.gameObject().SetActive(true);
    StepSeconds(0.5f);
    // Half of the way from 10 to 110 is 60. The tolerance of 3 units equals 0.03 s of movement and
    // absorbs the frame steps.
    EXPECT_NEAR(rect.anchoredPosition().x, 60.0f, 3.0f);
    StepSeconds(0.75f);  // a quarter into the second loop
    // After 1.25 s in all, the second loop is at 10 + 0.25 * 100 = 35, so a loop restarts from the
    // start position and doesn't run backwards.
    EXPECT_NEAR(rect.anchoredPosition().x, 35.0f, 3.0f);
    rect.gameObject().SetActive(false);
    EXPECT_FALSE(parallax.tween().IsActive());
    rect.gameObject().SetActive(true);  // back at the start
    EXPECT_NEAR(rect.anchoredPosition().x, 10.0f, 0.01f);

    parallax.SetDuration(0.0f);
    // The duration is picked up when the object is enabled, so it is switched off and on again.
    // With a duration of 0 no tween is active and the position stays at the start.
    rect.gameObject().SetActive(false);
    rect.gameObject().SetActive(true);
    EXPECT_FALSE(parallax.tween().IsActive());
    StepSeconds(0.5f);
    EXPECT_NEAR(rect.anchoredPosition().x, 10.0f, 0.01f);
}

TEST_F(WidgetFamilyTest, DisablingPutsTheImagesOwnTextureOffsetBack) {
    auto shared = std::make_shared<engine::render::Material>("Sky");
    shared->SetMainTextureOffset({0.3f, 0.0f});
    engine::ui::Image& image =
        engine::ui::UiFactory::CreateImage(root(), "Sky", "Circle", {1, 1, 1, 1}, {100, 100});
    image.SetSharedMaterial(shared);
    image.gameObject().AddComponent<ResetOffsetMainTexture>();
    // Writes to the image's own material instance; the shared material keeps its 0.3.
    image.material().SetMainTextureOffset({0.7f, 0.2f});
    image.gameObject().SetActive(false);
    // The offset goes back to zero, not to the 0.3 that the shared material has.
    EXPECT_EQ(image.material().mainTextureOffset(), glm::vec2(0.0f));
    EXPECT_EQ(shared->mainTextureOffset(), glm::vec2(0.3f, 0.0f));  // other images keep theirs
}

// A vertical list of ten 100-unit items in a 400-unit view: the focus point form and the target form.
TEST_F(WidgetFamilyTest, TheFocusedScrollPositionCentresTheTargetAsFarAsTheEndsAllow) {
    engine::ui::ScrollRect& scroll =
        engine::ui::UiFactory::CreateScrollView(root(), "List", {400, 400}, true, 0.0f);
    for (int i = 0; i < 10; ++i) {
        Rect(scroll.content()->transform(), "Item" + std::to_string(i), {0, 0}, {400, 100});
    }
    // The content gets its height from the items in this pass, and the scroll positions depend on
    // that height.
    ui().UpdateLayout();
    ASSERT_NEAR(scroll.content()->size().y, 1000.0f, 0.5f);
    struct Case {
        float focusY;
        float position;
    };
    // The scrollable length is 1000 - 400 = 600 and the view's half is 200, so the position is
    // (focus - 200) / 600, held within 0 and 1. A focus of 500 gives 0.5, 100 would give a
    // negative value and stops at 0, and 950 would give 1.25 and stops at 1.
    for (const Case& c : {Case{500, 0.5f}, Case{100, 0.0f}, Case{950, 1.0f}, Case{600, 400.0f / 600.0f}}) {
        EXPECT_NEAR(ScrollViewScroller::CalculateFocusedScrollPosition(scroll, glm::vec2(0.0f, c.focusY)).y,
                    c.position, 1e-4f)
            << c.focusY;
    }
    // Item 3 spans 600..700 from the content's bottom: its centre 650 gives (650 - 200) / 600.
    const auto& item = RectTransform::Of(scroll.content()->transform().GetChild(3).gameObject());
    EXPECT_NEAR(ScrollViewScroller::CalculateFocusedScrollPosition(scroll, item).y, 450.0f / 600.0f, 1e-3f);
    // No horizontal scrolling: x keeps the current position.
    EXPECT_FLOAT_EQ(ScrollViewScroller::CalculateFocusedScrollPosition(scroll, item).x,
                    scroll.normalizedPosition().x);
}

}  // namespace
