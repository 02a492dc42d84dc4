/*
 * Builds small trees of rectangles, puts layout groups and size fitters on them and checks where
 * the children land and how large they become. Settings and children may be given in any order
 * before UpdateLayout, which the tests call before they read results. Positions are compared as
 * distances from the parent's upper left corner, so expected numbers can be added up from padding,
 * cell or child size and spacing.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::ui::RectTransform;
using ui_test::UiFixture;

class LayoutTest : public UiFixture {
protected:
    // Lower left corner of a child in the parent's plane, measured from the parent's upper left corner
    // (x right, y down), which is how grids count.
    static glm::vec2 FromTopLeft(const RectTransform& parent, const RectTransform& child) {
        // Index 1 of the world corners is the upper left one, so both differences run between
        // upper left corners. The y difference is taken parent minus child because world y points
        // up while the result counts down.
        const auto p = parent.GetWorldCorners();
        const auto c = child.GetWorldCorners();
        return {c[1].x - p[1].x, p[1].y - c[1].y};
    }

    // Returns the children in the order they were created, which is the order the groups place
    // them in. The names start again at Child0 with each call, so a second call on the same parent
    // repeats names; use the returned pointers to tell children apart.
    std::vector<RectTransform*> Children(RectTransform& parent, int count, glm::vec2 size = {10, 10}) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(&Rect(parent.transform(), "Child" + std::to_string(i), {0, 0}, size));
        }
        return out;
    }
};

// One start corner with the cells it should produce. Cells are counted from the upper left
// whatever the start corner, so a first child at {2, 0} stands at the right end of the top row.
struct GridCase {
    engine::ui::GridCorner corner;
    // Column and row of each of the seven children.
    std::array<glm::ivec2, 7> cells;
};

TEST_F(LayoutTest, GridPlacesSevenChildrenThreeARowFromEachStartCorner) {
    using engine::ui::GridCorner;
    // Seven children in rows of three leave two cells empty in the last row filled. From a lower
    // corner that row is the top one: with LowerLeft the seventh child ends in cell {0, 0}.
    const GridCase cases[] = {
        {GridCorner::UpperLeft, {{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}}},
        {GridCorner::UpperRight, {{{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}, {0, 1}, {2, 2}}}},
        {GridCorner::LowerLeft, {{{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}}}},
        {GridCorner::LowerRight, {{{2, 2}, {1, 2}, {0, 2}, {2, 1}, {1, 1}, {0, 1}, {2, 0}}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.corner));
        RectTransform& parent = Rect(root(), "Grid", {0, 0}, {400, 400});
        auto& grid = parent.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
        grid.SetCellSize({100, 50});
        grid.SetSpacing({10, 20});
        // The first padding value is the left one and the third the top one; they return below as
        // the offsets 5 and 7.
        grid.SetPadding({5, 0, 7, 0});
        grid.SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
        grid.SetConstraintCount(3);
        grid.SetStartCorner(c.corner);
        const auto children = Children(parent, 7);
        ui().UpdateLayout();
        // Seven children at three a row need three rows, the last of them partly filled.
        EXPECT_EQ(grid.ActualCellCount(), glm::ivec2(3, 3));
        for (int i = 0; i < 7; ++i) {
            const glm::vec2 at = FromTopLeft(parent, *children[static_cast<std::size_t>(i)]);
            // Columns are 100 + 10 apart and rows 50 + 20. Column 2 thus starts at 5 + 2 x 110 =
            // 225, and row 2 at 7 + 2 x 70 = 147.
            EXPECT_NEAR(at.x, 5.0f + 110.0f * static_cast<float>(c.cells[static_cast<std::size_t>(i)].x),
                        1e-3f)
                << i;
            EXPECT_NEAR(at.y, 7.0f + 70.0f * static_cast<float>(c.cells[static_cast<std::size_t>(i)].y),
                        1e-3f)
                << i;
            // The children were made 10 wide, so this width shows that the grid sets the size as
            // well as the place.
            EXPECT_FLOAT_EQ(children[static_cast<std::size_t>(i)]->size().x, 100.0f);
        }
        // The next case builds its own grid under the same root; the step lets the destruction of
        // this one complete first.
        engine::Object::Destroy(&parent.gameObject());
        Step();
    }
}

TEST_F(LayoutTest, GridAlongTheVerticalAxisFillsColumnsFirstAndCentresTheBlock) {
    RectTransform& parent = Rect(root(), "Grid", {0, 0}, {400, 200});
    auto& grid = parent.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize({50, 50});
    grid.SetStartAxis(engine::ui::GridAxis::Vertical);
    grid.SetConstraint(engine::ui::GridConstraint::FixedRowCount);
    // With two rows fixed, children 0 and 1 fill the first column, 2 and 3 the second, and 4
    // stands alone in the third.
    grid.SetConstraintCount(2);
    grid.SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    const auto children = Children(parent, 5);
    ui().UpdateLayout();
    // Three columns of 50 centred in 400, two rows of 50 centred in 200.
    EXPECT_NEAR(FromTopLeft(parent, *children[0]).x, 125.0f, 1e-3f);
    // (200 - 2 x 50) / 2 = 50 above the block. The third column counts at full width and height
    // although it holds one child, so child 4 stays in the top row's line of columns at 125 + 2 x
    // 50 = 225.
    EXPECT_NEAR(FromTopLeft(parent, *children[0]).y, 50.0f, 1e-3f);
    EXPECT_NEAR(FromTopLeft(parent, *children[1]).y, 100.0f, 1e-3f);
    EXPECT_NEAR(FromTopLeft(parent, *children[2]).x, 175.0f, 1e-3f);
    EXPECT_NEAR(FromTopLeft(parent, *children[4]).x, 225.0f, 1e-3f);
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenAndSkipsInactiveAndIgnoredOnes) {
    RectTransform& parent = Rect(root(), "List", {0, 0}, {200, 500});
    auto& group = parent.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetPadding({0, 0, 20, 0});
    group.SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    const auto children = Children(parent, 4, {100, 40});
    // A child can be left out in two ways, by being inactive or by a layout element that ignores
    // layout; the next line takes the second.
    children[1]->gameObject().SetActive(false);
    children[2]->gameObject().AddComponent<engine::ui::LayoutElement>().SetIgnoreLayout(true);
    ui().UpdateLayout();
    EXPECT_NEAR(FromTopLeft(parent, *children[0]).y, 20.0f, 1e-3f);
    // Child 3 follows child 0 directly: 20 padding + 40 height + 10 spacing = 70. The children
    // left out take neither height nor spacing, and the preferred height below counts just the two
    // that remain.
    EXPECT_NEAR(FromTopLeft(parent, *children[3]).y, 70.0f, 1e-3f);
    // Centred across the width: (200 - 100) / 2 = 50.
    EXPECT_NEAR(FromTopLeft(parent, *children[3]).x, 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(group.preferredHeight(), 20.0f + 40.0f + 10.0f + 40.0f);
}

TEST_F(LayoutTest, AGroupAddedOrRemovedAfterTheFirstLayoutTakesEffectAtTheNextOne) {
    RectTransform& parent = Rect(root(), "List", {0, 0}, {200, 500});
    const auto children = Children(parent, 2, {100, 40});
    ui().UpdateLayout();
    // Kept to prove that the second child was not already at 40, the place the group will give it.
    const float before = FromTopLeft(parent, *children[1]).y;
    auto& group = parent.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    group.SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    ui().UpdateLayout();
    // No spacing or padding is set, so the second child starts right below the first one's 40.
    EXPECT_NEAR(FromTopLeft(parent, *children[1]).y, 40.0f, 1e-3f);
    EXPECT_NE(before, 40.0f);
    // There is no Step between the destruction and the next layout, so the group must be passed
    // over as soon as Destroy has been called. The position set by hand would be overwritten if it
    // still took part.
    engine::Object::Destroy(&group);
    children[1]->SetAnchoredPosition({0, 0});
    ui().UpdateLayout();
    EXPECT_NEAR(children[1]->anchoredPosition().y, 0.0f, 1e-3f) << "a destroyed group lays out nothing";
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomAmongFlexibleChildren) {
    RectTransform& parent = Rect(root(), "Row", {0, 0}, {500, 100});
    auto& group = parent.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    // The group must control the width for preferred and flexible widths to reach the children's
    // sizes, which were created as 10 x 10.
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandHeight(true);
    group.SetSpacing(20);
    const auto children = Children(parent, 3);
    auto& fixed = children[0]->gameObject().AddComponent<engine::ui::LayoutElement>();
    // Without a flexible width this child gets no share of the spare room and stays at its
    // preferred 100.
    fixed.SetPreferredWidth(100);
    auto& wide = children[1]->gameObject().AddComponent<engine::ui::LayoutElement>();
    wide.SetPreferredWidth(60);
    wide.SetFlexibleWidth(3);
    auto& narrow = children[2]->gameObject().AddComponent<engine::ui::LayoutElement>();
    narrow.SetPreferredWidth(60);
    narrow.SetFlexibleWidth(1);
    ui().UpdateLayout();
    // 500 - 2 x 20 spacing - 220 preferred = 240 spare, shared 3 : 1.
    EXPECT_NEAR(children[0]->size().x, 100.0f, 1e-3f);
    // 60 preferred + 3/4 of 240 = 240; the narrow child gets 60 + 1/4 of 240 = 120.
    EXPECT_NEAR(children[1]->size().x, 240.0f, 1e-3f);
    EXPECT_NEAR(children[2]->size().x, 120.0f, 1e-3f);
    // 100 + 20 + 240 + 20 = 380, the widths and gaps to the left of the last child.
    EXPECT_NEAR(FromTopLeft(parent, *children[2]).x, 380.0f, 1e-3f);
    EXPECT_NEAR(children[2]->size().y, 100.0f, 1e-3f);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithItsLayoutGroupAwayFromThePivot) {
    RectTransform& content = Rect(root(), "Content", {0, 0}, {300, 10});
    // With the pivot on the upper edge a change of height keeps that edge in place and moves the
    // lower one.
    content.SetPivot({0.5f, 1.0f});
    auto& group = content.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    group.SetSpacing(5);
    group.SetPadding({0, 0, 10, 10});
    content.gameObject().AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(
        engine::ui::FitMode::PreferredSize);
    Children(content, 3, {100, 30});
    ui().UpdateLayout();
    // Read after the first fitted layout, so the later comparison covers only the growth caused by
    // the fourth child.
    const float top = content.GetWorldCorners()[1].y;
    EXPECT_FLOAT_EQ(content.size().y, 10.0f + 3 * 30.0f + 2 * 5.0f + 10.0f);
    Children(content, 1, {100, 30});
    ui().UpdateLayout();
    // The new child adds its 30 and one more gap of 5 to the former 120.
    EXPECT_FLOAT_EQ(content.size().y, 155.0f);
    EXPECT_NEAR(content.GetWorldCorners()[1].y, top, 1e-3f);
}

TEST_F(LayoutTest, ContentSizeFitterOnATextTakesItsPreferredSize) {
    UseMonospace();
    RectTransform& rt = Rect(root(), "Label", {0, 0}, {50, 50});
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(20);
    text.SetText("Hello there");
    auto& fitter = rt.gameObject().AddComponent<engine::ui::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ui::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ui::FitMode::PreferredSize);
    ui().UpdateLayout();
    EXPECT_FLOAT_EQ(rt.size().x, 11 * 10.0f);
    EXPECT_FLOAT_EQ(rt.size().y, 25.0f);
    // Only the height fitted: the text wraps at its width and grows taller.
    fitter.SetHorizontalFit(engine::ui::FitMode::Unconstrained);
    // 60 holds six characters, so the text breaks after "Hello " and needs two lines of 25. The
    // height of 10 given here is replaced by the fitted one.
    rt.SetSizeDelta({60, 10});
    ui().UpdateLayout();
    EXPECT_FLOAT_EQ(rt.size().y, 50.0f);
}

}  // namespace
