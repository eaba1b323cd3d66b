// The pointer's cursor rules: the Ctrl snap's candidates, their order and ties against the
// grid point, and the grid under offset and scale.
#include "editing/pointer.h"

#include "editing/editor.h"
#include "fake_editor_surroundings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

Shape shapeOf(ShapeKind kind, std::initializer_list<Point> points) {
    Shape s;
    s.kind = kind;
    for (Point p : points)
        s.points[s.pointCount++] = p;
    return s;
}

struct SnapCase {
    const char* name;
    std::vector<Shape> shapes;
    std::vector<Point> controlPoints;
    Point mouse; // units
    Point expected;
};

TEST(MouseSnap, NearestCandidateAndTies) {
    const SnapCase cases[] = {
        // Nothing to snap to: the grid point, ties of the grid going up and right.
        {"empty figure", {}, {}, {120, 270}, {200, 200}},
        {"grid tie upwards", {}, {}, {100, 300}, {200, 400}},
        // A vertex as far as the grid point wins: the grid is tried last.
        {"vertex ties grid",
         {shapeOf(ShapeKind::Line, {{100, 0}, {900, 900}})},
         {},
         {50, 0},
         {100, 0}},
        {"control point ties grid", {}, {{100, 0}}, {50, 0}, {100, 0}},
        // Equal distances: the earlier shape, then shapes before control points.
        {"first shape wins",
         {shapeOf(ShapeKind::Line, {{40, 0}, {900, 900}}),
          shapeOf(ShapeKind::Line, {{60, 0}, {900, 900}})},
         {},
         {50, 0},
         {40, 0}},
        {"shape before control point",
         {shapeOf(ShapeKind::Dot, {{60, 0}})},
         {{40, 0}},
         {50, 0},
         {60, 0}},
        // A box offers its two derived corners; a string offers nothing.
        {"box corner",
         {shapeOf(ShapeKind::Rectangle, {{0, 0}, {330, 330}})},
         {},
         {320, 20},
         {330, 0}},
        {"string offers nothing",
         {shapeOf(ShapeKind::Text, {{55, 0}, {55, 0}})},
         {},
         {50, 0},
         {0, 0}},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Figure figure;
        for (const Shape& s : c.shapes)
            ASSERT_TRUE(figure.insertCopy(figure.shapeCount + 1, s));
        ShapePoints controlPoints{};
        const int n = static_cast<int>(c.controlPoints.size());
        for (int i = 0; i < n; ++i)
            controlPoints[i] = c.controlPoints[i];
        const Point grid = nearestGridPoint(c.mouse, {0, 0}, 10);
        EXPECT_EQ(snapMouseToNearest(figure, c.mouse, controlPoints, n, grid), c.expected);
        // The grid candidate is kept just past the control points.
        EXPECT_EQ(controlPoints[n], grid);
    }
}

TEST(MouseSnap, PackChainFromLastMemberAndRegularPolygonVertices) {
    Figure figure;
    // Head and member equally far: the member is visited first and keeps the place.
    Shape head = shapeOf(ShapeKind::Dot, {{40, 0}});
    head.next = new Shape(shapeOf(ShapeKind::Dot, {{60, 0}}));
    ASSERT_TRUE(figure.insertCopy(1, head));
    ShapePoints controlPoints{};
    EXPECT_EQ(snapMouseToNearest(figure, {50, 0}, controlPoints, 0, {0, 0}), (Point{60, 0}));

    // A square off the grid: its far vertices are none of its stored points.
    Shape square = shapeOf(ShapeKind::RegularPolygon, {{0, 0}, {330, 0}, {165, 200}, {4, 0}});
    Figure f2;
    ASSERT_TRUE(f2.insertCopy(1, square));
    ShapePoints vertices{};
    regularPolygonVertices(4, vertices, square.points[2], square.points[1], square.points[0]);
    const Point far = vertices[2];
    const Point near{far.x + 15, far.y + 20};
    EXPECT_EQ(snapMouseToNearest(f2, near, controlPoints, 0, nearestGridPoint(near, {}, 10)), far);
}

TEST(MouseSnap, GridFollowsOffsetAndScale) {
    // At x10 (one unit a pixel) the grid is 20 units; the offset shifts it by pixels.
    EXPECT_EQ(nearestGridPoint({29, 31}, {0, 0}, 1), (Point{20, 40}));
    EXPECT_EQ(nearestGridPoint({129, 131}, {5, 5}, 10), (Point{50, 50}));
    EXPECT_EQ(nearestGridPoint({151, 249}, {5, 5}, 10), (Point{250, 250}));
}

TEST(MouseSnap, CursorFollowsTheMouseAndSnapsWithCtrl) {
    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
    Shape line = shapeOf(ShapeKind::Line, {{100, 0}, {900, 900}});
    ASSERT_TRUE(editor.figure.insertCopy(1, line));
    editor.figure.recomputeExtents(1);
    editor.pointerToCursor(0, {5, 3});
    EXPECT_EQ(editor.cursorPoint, (Point{50, 30}));
    // Other modifiers held with Ctrl do not stop the snap.
    editor.pointerToCursor(Modifier::Ctrl | Modifier::Shift | Modifier::LeftButton, {5, 0});
    EXPECT_EQ(editor.cursorPoint, (Point{100, 0}));
    editor.pointerToCursor(Modifier::Ctrl, {52, 47});
    EXPECT_EQ(editor.cursorPoint, (Point{600, 400}));
}

} // namespace
