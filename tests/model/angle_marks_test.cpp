// Right-angle and angle marks built against the two segments nearest to the cursor: the
// corner, the quarter the cursor picks, and every reason not to build a mark.
#include "model/angle_marks.h"
#include "model/figure.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

Shape line(std::initializer_list<Point> points, ShapeKind kind = ShapeKind::Line) {
    Shape s;
    s.kind = kind;
    for (Point p : points)
        s.points[s.pointCount++] = p;
    return s;
}

Shape box(Point a, Point b) {
    return line({a, b}, ShapeKind::Rectangle);
}

// A regular polygon on the side p0-p1, on the side of marker.
Shape regularPolygon(int sides, Point p0, Point p1, Point marker) {
    Shape s = line({p0, p1, marker, {sides, 0}}, ShapeKind::RegularPolygon);
    return s;
}

struct MarkCase {
    const char* name;
    ShapeKind tool;
    int size;
    std::vector<Shape> shapes;
    Point cursor;
    ShapeKind kind;            // None: no mark
    std::vector<Point> points; // the mark's points
};

const Shape Horizontal = line({{0, 0}, {100, 0}});
const Shape Upwards = line({{0, 0}, {0, -100}});

} // namespace

TEST(AngleMarks, BuildsAtTheNearestCornerOrNotAtAll) {
    const std::vector<MarkCase> cases = {
        {"right angle, horizontal line first",
         ShapeKind::RightAngleMark,
         50,
         {Horizontal, Upwards},
         {30, -30},
         ShapeKind::Polyline,
         {{50, 0}, {50, -50}, {0, -50}}},
        {"right angle, upward line first",
         ShapeKind::RightAngleMark,
         50,
         {Upwards, Horizontal},
         {30, -30},
         ShapeKind::Polyline,
         {{0, -50}, {50, -50}, {50, 0}}},
        {"right angle at a box's corner",
         ShapeKind::RightAngleMark,
         20,
         {box({0, 0}, {100, 100})},
         {90, 10},
         ShapeKind::Polyline,
         {{100, 20}, {80, 20}, {80, 0}}},
        {"angle inside a vertex",
         ShapeKind::AngleMark,
         100,
         {Horizontal, Upwards},
         {30, -30},
         ShapeKind::Circle,
         {{0, 0}, {100, 0}, {100, 0}, {0, -100}}},
        {"angle outside a vertex spans the other three quarters",
         ShapeKind::AngleMark,
         100,
         {Horizontal, Upwards},
         {-30, 30},
         ShapeKind::Circle,
         {{0, 0}, {100, 0}, {0, -100}, {100, 0}}},
        {"angle between crossing lines, the cursor's quarter",
         ShapeKind::AngleMark,
         100,
         {line({{-100, 0}, {100, 0}}), line({{0, -100}, {0, 100}})},
         {30, -40},
         ShapeKind::Circle,
         {{0, 0}, {0, -100}, {200, 0}, {0, -200}}},
        {"angle in a box's corner",
         ShapeKind::AngleMark,
         20,
         {box({0, 0}, {100, 100})},
         {10, 10},
         ShapeKind::Circle,
         {{0, 0}, {0, 20}, {0, 100}, {100, 0}}},
        {"parallel lines",
         ShapeKind::RightAngleMark,
         50,
         {line({{0, 0}, {100, 0}}), line({{0, 50}, {100, 50}})},
         {50, 20},
         ShapeKind::None,
         {}},
        {"parallel lines, angle",
         ShapeKind::AngleMark,
         50,
         {line({{0, 0}, {100, 0}, {0, 50}, {100, 50}})},
         {50, 20},
         ShapeKind::None,
         {}},
        {"too far from both lines",
         ShapeKind::AngleMark,
         50,
         {Horizontal, Upwards},
         {20000, 0},
         ShapeKind::None,
         {}},
        {"only one segment near",
         ShapeKind::RightAngleMark,
         50,
         {Horizontal, line({{20000, 20000}, {20000, 30000}})},
         {50, 10},
         ShapeKind::None,
         {}},
        {"cursor on the perpendicular through the corner",
         ShapeKind::RightAngleMark,
         50,
         {Horizontal, Upwards},
         {0, -30},
         ShapeKind::None,
         {}},
        {"segments of no length are never taken",
         ShapeKind::RightAngleMark,
         50,
         {line({{10, 10}, {10, 10}, {20, 20}, {20, 20}})},
         {10, 10},
         ShapeKind::None,
         {}},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Figure figure;
        for (const Shape& s : c.shapes)
            ASSERT_TRUE(figure.insertCopy(figure.shapeCount + 1, s));
        Shape mark;
        mark.kind = c.tool;
        mark.pointCount = 1;
        mark.points[4].x = c.size;
        if (c.tool == ShapeKind::RightAngleMark)
            buildRightAngleMark(mark, figure, c.cursor);
        else
            buildAngleMark(mark, figure, c.cursor);
        if (c.kind == ShapeKind::None) {
            EXPECT_EQ(mark.pointCount, 0);
            continue;
        }
        EXPECT_EQ(mark.kind, c.kind);
        ASSERT_EQ(mark.pointCount, static_cast<int>(c.points.size()));
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(mark.points[i], c.points[i]) << "point " << i;
        }
        if (c.kind == ShapeKind::Polyline) { // the rest repeats the last point
            EXPECT_EQ(mark.points[99], c.points.back());
        }
    }
}

TEST(AngleMarks, ARegularPolygonOffersItsRealSides) {
    // A square on the side (0,0)-(100,0) above it; its stored points (side, marker, side
    // count) would give a corner at the marker and one at the count point instead.
    Figure figure;
    ASSERT_TRUE(figure.insertCopy(1, regularPolygon(4, {0, 0}, {100, 0}, {50, -50})));
    const std::vector<Segment> sides = markSegments(*figure.shapeAt(1));
    ASSERT_EQ(sides.size(), 4u);
    EXPECT_EQ(sides.back().to, (Point{0, 0})); // closed
    Shape mark;
    mark.kind = ShapeKind::RightAngleMark;
    mark.points[4].x = 20;
    buildRightAngleMark(mark, figure, {90, -90});
    ASSERT_EQ(mark.pointCount, 3);
    // The mark sits in the square's far corner (100,-100), inside the square.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(mark.points[i].x, 80);
        EXPECT_LE(mark.points[i].y, -80);
    }
    EXPECT_EQ(mark.points[1], (Point{80, -80}));
}

TEST(AngleMarks, PackMembersAreNotSearched) {
    // The head is far away; two perpendicular members lie at the cursor.
    Figure figure;
    Shape head = line({{5000, 5000}, {5100, 5000}});
    head.next = new Shape(Horizontal);
    head.next->next = new Shape(Upwards);
    ASSERT_TRUE(figure.insertCopy(1, head));
    Shape mark;
    mark.points[4].x = 50;
    buildRightAngleMark(mark, figure, {30, -30});
    EXPECT_EQ(mark.pointCount, 0);
    // The same lines as entries of their own make a mark.
    ASSERT_TRUE(figure.insertCopy(2, Horizontal));
    ASSERT_TRUE(figure.insertCopy(3, Upwards));
    buildRightAngleMark(mark, figure, {30, -30});
    EXPECT_EQ(mark.pointCount, 3);
}

TEST(AngleMarks, SegmentDistance) {
    struct Row {
        Point p, q, c;
        double distance;
    } rows[] = {
        {{0, 0}, {100, 0}, {50, 30}, 30},   // foot inside: perpendicular
        {{0, 0}, {100, 0}, {130, 40}, 50},  // beyond Q: distance to Q
        {{0, 0}, {100, 0}, {-30, -40}, 50}, // before P: distance to P
        {{0, 0}, {100, 0}, {0, 20}, 20},    // foot on an end
        {{7, 7}, {7, 7}, {7, 7}, 10001},    // no length
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(segmentDistance(r.p, r.q, r.c), r.distance);
    }
}
