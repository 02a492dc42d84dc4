/*
 * Checks the triangles that a partly filled overlay quad is cut into, using geometry alone, so no
 * window or frame is needed. Filled builds a quad, FillShape::Triangles turns it into a flat list
 * of corners, and Measure reduces that list to an area and a centre. The area shows how much is
 * filled and the centre shows which side it lies on. Both are read in a unit square with y
 * pointing up, where the full area is 1 and the middle is (0.5, 0.5).
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/FillShape.h"

using namespace engine::render;

namespace {

struct Shape {
    float area = 0.0f;
    glm::vec2 centroid{0.0f};
};

Shape Measure(const std::vector<glm::vec2>& triangles) {
    Shape s;
    glm::vec2 weighted(0.0f);
    // Three points make one triangle. Writing the bound as i + 2 < size, not i < size - 2, keeps
    // an empty list from wrapping the unsigned size round.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec2 a = triangles[i];
        const glm::vec2 b = triangles[i + 1];
        const glm::vec2 c = triangles[i + 2];
        // Half the cross product of two edges; the absolute value makes the winding irrelevant.
        // Overlapping triangles count twice, so an overlap shows up as too large an area.
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        s.area += area;
        weighted += area * (a + b + c) / 3.0f;
    }
    // An empty list has no area to divide by and reports a centre of (0, 0).
    s.centroid = s.area > 0.0f ? weighted / s.area : glm::vec2(0.0f);
    return s;
}

OverlayQuad Filled(FillMethod method, float amount, int origin = 0, bool clockwise = true) {
    OverlayQuad q;
    q.fillMethod = method;
    q.fillAmount = amount;
    q.fillOrigin = origin;
    q.fillClockwise = clockwise;
    return q;
}

TEST(FillShapeTest, CoveredAreaIsTheFillAmount) {
    // Radial sweeps grow linearly in area between the square's corners and edge middles only, so they are
    // checked at eighths.
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f},   {FillMethod::Horizontal, 1, true, 0.7f},
        {FillMethod::Vertical, 0, true, 0.45f},    {FillMethod::Vertical, 1, true, 0.1f},
        {FillMethod::Radial360, 0, true, 0.125f},  {FillMethod::Radial360, 0, true, 0.5f},
        {FillMethod::Radial360, 1, false, 0.25f},  {FillMethod::Radial360, 2, true, 0.625f},
        {FillMethod::Radial360, 3, false, 0.875f}, {FillMethod::Radial360, 0, true, 1.0f},
        {FillMethod::Horizontal, 0, true, 1.5f},  // clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount);
        const Shape s = Measure(FillShape::Triangles(Filled(c.method, c.amount, c.origin, c.clockwise)));
        // One eighth from the top covers the triangle between centre, top middle and corner: 0.5 *
        // 0.5 / 2 = 0.125.
        EXPECT_NEAR(s.area, std::min(c.amount, 1.0f), 1e-4f);
    }
    EXPECT_TRUE(FillShape::Triangles(Filled(FillMethod::Radial360, 0.0f)).empty());
    EXPECT_TRUE(FillShape::Triangles(Filled(FillMethod::Horizontal, -1.0f)).empty());
}

TEST(FillShapeTest, FillStartsAtItsOriginAndTurnsItsWay) {
    struct Case {
        OverlayQuad quad;
        glm::vec2 side;  // the sign of the centroid's offset from the middle, per axis (0: centred)
    };
    const Case cases[] = {
        {Filled(FillMethod::Horizontal, 0.5f, 0), {-1, 0}},
        {Filled(FillMethod::Horizontal, 0.5f, 1), {1, 0}},
        {Filled(FillMethod::Vertical, 0.5f, 1), {0, 1}},
        {Filled(FillMethod::Radial360, 0.25f, 0, true), {1, 1}},    // from the top, clockwise: upper right
        {Filled(FillMethod::Radial360, 0.25f, 0, false), {-1, 1}},  // counter-clockwise: upper left
        {Filled(FillMethod::Radial360, 0.25f, 1, true), {1, -1}},   // from the right, clockwise: lower right
        {Filled(FillMethod::Radial360, 0.5f, 3, true), {0, 1}},     // from the left, clockwise: the top half
    };
    for (const Case& c : cases) {
        const glm::vec2 offset = Measure(FillShape::Triangles(c.quad)).centroid - glm::vec2(0.5f);
        for (int axis = 0; axis < 2; ++axis) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.quad.fillMethod) << " origin "
                                            << c.quad.fillOrigin << " axis " << axis);
            if (c.side[axis] == 0.0f) {
                EXPECT_NEAR(offset[axis], 0.0f, 1e-4f);
            } else {
                // Multiplying by the expected sign lets one comparison serve both directions: a
                // left half has its centre at x = 0.25, so -0.25 * -1 = 0.25 passes.
                EXPECT_GT(offset[axis] * c.side[axis], 0.05f);
            }
        }
    }
}

}  // namespace
