// The Ctrl snap of the mouse: candidates, their order, ties against the grid point.
#include "mouse_fixture.h"

#include "window/mouse_input.h"

#include <gtest/gtest.h>

namespace {

TTShape shapeOf(TDrawingTool kind, std::initializer_list<TPoint> points) {
    TTShape s;
    s.Kind = kind;
    for (TPoint p : points)
        s.Pts[s.PtCount++] = p;
    return s;
}

struct SnapCase {
    const char* name;
    std::vector<TTShape> shapes;
    std::vector<TPoint> seigyo;
    TPoint mouse; // units
    TPoint expected;
};

TEST(MouseSnap, NearestCandidateAndTies) {
    const SnapCase cases[] = {
        // Nothing to snap to: the grid point, ties of the grid going up and right.
        {"empty figure", {}, {}, {120, 270}, {200, 200}},
        {"grid tie upwards", {}, {}, {100, 300}, {200, 400}},
        // A vertex as far as the grid point wins: the grid is tried last.
        {"vertex ties grid", {shapeOf(dtLine, {{100, 0}, {900, 900}})}, {}, {50, 0}, {100, 0}},
        {"control point ties grid", {}, {{100, 0}}, {50, 0}, {100, 0}},
        // Equal distances: the earlier shape, then shapes before control points.
        {"first shape wins",
         {shapeOf(dtLine, {{40, 0}, {900, 900}}), shapeOf(dtLine, {{60, 0}, {900, 900}})},
         {},
         {50, 0},
         {40, 0}},
        {"shape before control point", {shapeOf(dtDot, {{60, 0}})}, {{40, 0}}, {50, 0}, {60, 0}},
        // A box offers its two derived corners; a string offers nothing.
        {"box corner", {shapeOf(dtRectangle, {{0, 0}, {330, 330}})}, {}, {320, 20}, {330, 0}},
        {"string offers nothing", {shapeOf(dtStr, {{55, 0}, {55, 0}})}, {}, {50, 0}, {0, 0}},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Figure figure;
        for (const TTShape& s : c.shapes)
            ASSERT_TRUE(figure.insCS(figure.SLn + 1, s));
        TPtList seigyo{};
        const int n = static_cast<int>(c.seigyo.size());
        for (int i = 0; i < n; ++i)
            seigyo[i] = c.seigyo[i];
        const TPoint grid = NearestGridPoint(c.mouse, {0, 0}, 10);
        EXPECT_EQ(SnapMouseToNearest(figure, c.mouse, seigyo, n, grid), c.expected);
        // The grid candidate is kept just past the control points.
        EXPECT_EQ(seigyo[n], grid);
    }
}

TEST(MouseSnap, PackChainFromLastMemberAndRegularPolygonVertices) {
    Figure figure;
    // Head and member equally far: the member is visited first and keeps the place.
    TTShape head = shapeOf(dtDot, {{40, 0}});
    head.Next = new TTShape(shapeOf(dtDot, {{60, 0}}));
    ASSERT_TRUE(figure.insCS(1, head));
    TPtList seigyo{};
    EXPECT_EQ(SnapMouseToNearest(figure, {50, 0}, seigyo, 0, {0, 0}), (TPoint{60, 0}));

    // A square off the grid: its far vertices are none of its stored points.
    TTShape square = shapeOf(dtPolyn, {{0, 0}, {330, 0}, {165, 200}, {4, 0}});
    Figure f2;
    ASSERT_TRUE(f2.insCS(1, square));
    TPtList vertices{};
    setpoly(4, vertices, square.Pts[2], square.Pts[1], square.Pts[0]);
    const TPoint far = vertices[2];
    const TPoint near{far.X + 15, far.Y + 20};
    EXPECT_EQ(SnapMouseToNearest(f2, near, seigyo, 0, NearestGridPoint(near, {}, 10)), far);
}

TEST(MouseSnap, GridFollowsOffsetAndScale) {
    // At x10 (one unit a pixel) the grid is 20 units; the offset shifts it by pixels.
    EXPECT_EQ(NearestGridPoint({29, 31}, {0, 0}, 1), (TPoint{20, 40}));
    EXPECT_EQ(NearestGridPoint({129, 131}, {5, 5}, 10), (TPoint{50, 50}));
    EXPECT_EQ(NearestGridPoint({151, 249}, {5, 5}, 10), (TPoint{250, 250}));
}

using mouse_test::MouseTest;

TEST_F(MouseTest, CursorFollowsTheMouseAndSnapsWithCtrl) {
    line({100, 0}, {900, 900});
    form->MouseToCursor(0, 5, 3);
    EXPECT_EQ(form->CurPt, (TPoint{50, 30}));
    // Other modifiers held with Ctrl do not stop the snap.
    form->MouseToCursor(ssCtrl | ssShift | ssLeft, 5, 0);
    EXPECT_EQ(form->CurPt, (TPoint{100, 0}));
    form->MouseToCursor(ssCtrl, 52, 47);
    EXPECT_EQ(form->CurPt, (TPoint{600, 400}));
}

} // namespace
