// Scaling, mirroring and rotating shapes about a centre: the per-kind conversions, the
// points each kind moves, reflections of arcs and strings, packs, and the zoom factors.
#include "model/shape_transforms.h"

#include "model/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

// Builds a Thin, black-on-white shape of the given kind. pointCount counts the points given, and
// the slots after them are padded with the last one, so tests can compare even
// points[PointsPerShape - 1]. With no points the count stays 0 and the padding loop does not run.
Shape makeShape(ShapeKind kind, std::initializer_list<Point> points) {
    Shape s;
    s.kind = kind;
    s.penWidth = PenWidth::Thin;
    s.foreColorName = "Black";
    s.backColorName = "White";
    for (Point p : points)
        s.points[s.pointCount++] = p;
    // Kinds that end in a repeated vertex keep repeating it to the last slot.
    for (int k = s.pointCount; k < PointsPerShape && s.pointCount > 0; ++k)
        s.points[k] = s.points[s.pointCount - 1];
    return s;
}

// An ellipse whose two arc ends are the same east point, which the tests below treat as a whole
// outline. For centre (1000, 1000) and corner (1200, 1100), both ends are (1200, 1000), giving
// radii 200 and 100.
Shape wholeEllipse(Point centre, Point corner) {
    const Point rightEnd{corner.x, centre.y};
    return makeShape(ShapeKind::Ellipse, {centre, corner, rightEnd, rightEnd});
}

// Holds one Figure per test. Entries are addressed by the index add returns, and the wrappers go
// through the same scaleShapes and rotateShapes the tests also call directly.
class TransformTest : public ::testing::Test {
  protected:
    Figure fig;

    // Inserting at shapeCount + 1 appends, so the returned count is the new entry's index. A
    // failed insert is reported, but the test goes on with the old count.
    int add(const Shape& s) {
        EXPECT_TRUE(fig.insertCopy(fig.shapeCount + 1, s));
        return fig.shapeCount;
    }
    // Chains b behind a as a pack entry: the entry owns the members.
    int addPack(const Shape& a, std::initializer_list<Shape> members) {
        // The members are heap copies linked in argument order through next, starting from a local
        // copy of a. add then inserts that head with its chain.
        Shape head = a;
        Shape* tail = &head;
        for (const Shape& m : members) {
            tail->next = new Shape(m);
            tail = tail->next;
        }
        return add(head);
    }
    // Lists the entry's head first, then each member reached through next, in chain order.
    std::vector<Shape*> chain(int i) {
        std::vector<Shape*> out;
        for (Shape* s = fig.shapeAt(i); s != nullptr; s = s->next)
            out.push_back(s);
        return out;
    }
    static ShapeSet only(int i) {
        ShapeSet set;
        set.insert(i);
        return set;
    }
    // Each wrapper transforms only entry i. rotate passes empty graph paths unless a test gives
    // some.
    void scale(int i, Point c, double rx, double ry) { scaleShapes(fig, only(i), c, rx, ry); }
    void rotate(int i, Point c, double a, const GraphPaths& paths = {}) {
        rotateShapes(fig, only(i), c, a, paths);
    }
};

// ---- the zoom step's factors and the handle's angle ----

TEST(ZoomRatiosTest, FactorsFromTheHandleAndTheReferenceBox) {
    // Each factor is the handle's offset from c over the matching box side: (1200, 1050) with box
    // (100, 100) gives 200 / 100 = 2 and 50 / 100 = 0.5. With keepAspect both take the signed
    // larger value, and a zero side lets the other side's factor serve for both.
    const Point c{1000, 1000};
    struct Case {
        Point handle, box;
        bool keepAspect;
        double x, y;
    } cases[] = {
        {{1200, 1050}, {100, 100}, false, 2, 0.5},
        {{1200, 1050}, {100, 100}, true, 2, 2},     // similar: the larger of 2 and 0.5
        {{900, 1050}, {100, 100}, true, 0.5, 0.5},  // signed: 0.5 beats -1
        {{1150, 3000}, {100, 0}, false, 1.5, 1.5},  // only the width counts
        {{1007, 950}, {0, 100}, false, -0.5, -0.5}, // only the height counts
        {{1000, 1000}, {-200, 100}, false, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.handle.x << "," << k.handle.y << " box " << k.box.x
                                        << "," << k.box.y << " keep " << k.keepAspect);
        const auto r = zoomRatios(c, k.handle, k.box, k.keepAspect);
        // has_value is asserted before the dereferences below, which would be undefined on an
        // empty optional.
        ASSERT_TRUE(r.has_value());
        EXPECT_DOUBLE_EQ(r->x, k.x);
        EXPECT_DOUBLE_EQ(r->y, k.y);
    }
}

TEST(ZoomRatiosTest, ABoxWithoutWidthAndHeightGivesNoFactorsAndNoZoom) {
    // Only a box with both sides zero is refused. One non-zero side, even a negative one, is
    // enough, as the boxes (100, 0) and (0, 100) in the cases above also rely on.
    EXPECT_FALSE(zoomBoxUsable({0, 0}));
    EXPECT_FALSE(zoomRatios({5, 5}, {50, 80}, {0, 0}, true).has_value());
    EXPECT_TRUE(zoomBoxUsable({0, 3}));
    EXPECT_TRUE(zoomBoxUsable({-3, 0}));
}

TEST(HandleAngleTest, DirectionOnPaperPlusOffsetWithinOneTurn) {
    // The angle is measured on paper, where y grows upward, so a handle straight above c on screen
    // is at pi / 2. The offset is added and the sum wrapped into [0, 2 pi): for (500, 700) below
    // c, 3 pi / 2 + pi = 5 pi / 2 wraps to pi / 2.
    const Point c{500, 500};
    struct Case {
        Point handle;
        double offset, expected;
    } cases[] = {
        {{700, 500}, 0, 0},           // upper- and lower-left corners start to the right
        {{300, 500}, Pi, 0},          // the right-hand corners start to the left
        {{500, 300}, 0, Pi / 2},      // up on screen is counterclockwise on paper
        {{500, 300}, Pi, 3 * Pi / 2}, //
        {{500, 700}, Pi, Pi / 2},     // 3/2 pi + pi wraps round
        {{700, 500}, Pi, Pi},
    };
    for (const Case& k : cases) {
        const double a = handleAngle(c, k.handle, k.offset);
        EXPECT_NEAR(a, k.expected, 1e-12) << k.handle.x << "," << k.handle.y << " + " << k.offset;
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 2 * Pi);
    }
}

// ---- scaling ----

TEST_F(TransformTest, PointsScaleAboutTheCentreRoundingHalvesToEven) {
    // (x - 10) * 0.5 + 10 for x = 11, 13, 15, 9: -> 10.5, 11.5, 12.5, 9.5 after the offset
    const int n = add(makeShape(ShapeKind::Line, {{11, 13}, {15, 9}, {10, 10}}));
    scale(n, {10, 10}, 0.5, 0.5);
    const Shape& s = *fig.shapeAt(n);
    EXPECT_EQ(s.points[0], (Point{10, 12})); // 0.5 -> 0, 1.5 -> 2
    EXPECT_EQ(s.points[1], (Point{12, 10})); // 2.5 -> 2, -0.5 -> -0
    EXPECT_EQ(s.points[2], (Point{10, 10}));
    // Scaling leaves the count alone. The padded slots hold the centre (10, 10), which stays
    // fixed.
    EXPECT_EQ(s.pointCount, 3);
}

TEST_F(TransformTest, UnevenScalingTurnsACircleIntoAnEllipseCornerCentrePlusRadius) {
    // radius: 30, 40 -> 50; the corner (1050, 1050) is then scaled to 200% x 100%
    const int n =
        add(makeShape(ShapeKind::Circle, {{1000, 1000}, {1030, 1040}, {1100, 1000}, {1000, 900}}));
    // Unequal factors make the outline non-round, so the kind becomes Ellipse. Its corner is
    // centre + (50, 50) = (1050, 1050), which doubling in x about 1000 turns into (1100, 1050).
    scale(n, {1000, 1000}, 2, 1);
    const Shape& s = *fig.shapeAt(n);
    EXPECT_EQ(s.kind, ShapeKind::Ellipse);
    EXPECT_EQ(s.pointCount, 4);
    EXPECT_EQ(s.points[0], (Point{1000, 1000}));
    EXPECT_EQ(s.points[1], (Point{1100, 1050}));
    // The arc ends only give directions: (1100, 1000) scales to (1200, 1000), beyond the outline's
    // x radius of 100, and (1000, 900) on the axis stays.
    EXPECT_EQ(s.points[2], (Point{1200, 1000}));
    EXPECT_EQ(s.points[3], (Point{1000, 900}));
    // The extents follow: the upper-right quarter of the wider outline.
    EXPECT_EQ(s.areaMin, (Point{1000, 950}));
    EXPECT_EQ(s.areaMax, (Point{1100, 1000}));
}

TEST_F(TransformTest, EvenScalingAndPointMirrorsKeepCirclesAndRegularPolygons) {
    const int circle =
        add(makeShape(ShapeKind::Circle, {{1000, 1000}, {1030, 1040}, {1100, 1000}, {1000, 900}}));
    const int hexagon =
        add(makeShape(ShapeKind::RegularPolygon, {{0, 0}, {100, 0}, {50, 50}, {6, 0}}));
    ShapeSet both = only(circle);
    both.insert(hexagon);
    // Equal factors keep each shape similar, so neither kind is converted. -2 on both axes is a
    // half turn about the origin plus doubling, e.g. (1030, 1040) to (-2060, -2080).
    scaleShapes(fig, both, {0, 0}, -2, -2);
    const Shape& c = *fig.shapeAt(circle);
    EXPECT_EQ(c.kind, ShapeKind::Circle);
    EXPECT_EQ(c.points[1], (Point{-2060, -2080}));
    EXPECT_EQ(c.points[2], (Point{-2200, -2000})); // a half turn keeps the arc's order
    const Shape& h = *fig.shapeAt(hexagon);
    EXPECT_EQ(h.kind, ShapeKind::RegularPolygon);
    EXPECT_EQ(h.pointCount, 4);
    EXPECT_EQ(h.points[1], (Point{-200, 0}));
    EXPECT_EQ(h.points[2], (Point{-100, -100}));
    EXPECT_EQ(h.points[3], (Point{6, 0})); // the number of sides is no point
}

TEST_F(TransformTest, UnevenScalingTurnsARegularHexagonIntoAClosedPolygon) {
    const Shape hexagon =
        makeShape(ShapeKind::RegularPolygon, {{0, 0}, {100, 0}, {50, 50}, {6, 0}});
    ShapePoints vertices;
    // The six vertices are computed from the unscaled hexagon, before add, so they can serve as
    // the expected points.
    regularPolygonVertices(6, vertices, hexagon.points[2], hexagon.points[1], hexagon.points[0]);
    const int n = add(hexagon);
    scale(n, {0, 0}, 1.5, 1);
    const Shape& s = *fig.shapeAt(n);
    EXPECT_EQ(s.kind, ShapeKind::Polygon);
    // Six vertices plus the first repeated to close the outline. Every later slot also repeats the
    // first vertex, as the second loop checks.
    EXPECT_EQ(s.pointCount, 7);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(s.points[k], (Point{roundEven(vertices[k].x * 1.5), vertices[k].y})) << k;
    for (int k = 6; k < PointsPerShape; ++k)
        ASSERT_EQ(s.points[k], s.points[0]) << k;
    // Vertex 1 is the stored point (100, 0), so its x becomes 1.5 * 100 = 150.
    EXPECT_EQ(s.points[1], (Point{150, 0}));
}

TEST_F(TransformTest, AMirroredArcSwapsItsEndsAndKeepsItsSide) {
    // The upper-right quarter, counterclockwise on paper from east to north.
    const int n =
        add(makeShape(ShapeKind::Ellipse, {{1000, 1000}, {1100, 1050}, {1100, 1000}, {1000, 900}}));
    scale(n, {1000, 1000}, -1, 1); // about the vertical through the centre
    const Shape& s = *fig.shapeAt(n);
    EXPECT_EQ(s.kind, ShapeKind::Ellipse);
    // A reflection reverses the sense of travel, so to keep the arc counterclockwise the ends
    // swap. The mirrored old end (1000, 900) becomes the start, and the mirrored old start (900,
    // 1000) becomes the end. The corner simply maps to (900, 1050).
    EXPECT_EQ(s.points[1], (Point{900, 1050}));
    // Now the upper-left quarter: from north counterclockwise to west.
    EXPECT_EQ(s.points[2], (Point{1000, 900}));
    EXPECT_EQ(s.points[3], (Point{900, 1000}));
}

TEST_F(TransformTest, MirroredStringsFollowWithTheirAlignment) {
    // The code sits in points[2].x. The table shows a horizontal mirror swapping 1 with 4 and 2
    // with 3, a vertical one swapping 1 with 2 and 3 with 4, and a mirror in both doing both.
    struct Case {
        int32_t code;
        double rx, ry;
        int32_t expected;
    } cases[] = {
        {1, 1, -1, 2}, // down: upper left -> lower left
        {1, -1, 1, 4}, // right: upper left -> upper right
        {2, -1, 1, 3},  {3, 1, -1, 4}, {4, -1, 1, 1}, {3, -1, -1, 1}, // both edges at once
        {5, -1, -1, 5},                                               // centred stays centred
        {6, -1, 1, 6},                                                // other codes stay
        {4, 2, 2, 4}, // plain scaling changes nothing
    };
    for (const Case& k : cases) {
        Shape text = makeShape(ShapeKind::Text, {{100, 40}, {100, 100}, {k.code, 0}, {1, 0}});
        text.text = "abc";
        const int n = add(text);
        scale(n, {0, 100}, k.rx, k.ry);
        const Shape& s = *fig.shapeAt(n);
        SCOPED_TRACE(testing::Message() << k.code << " by " << k.rx << "," << k.ry);
        EXPECT_EQ(s.points[2], (Point{k.expected, 0}));
        EXPECT_EQ(s.points[1], (Point{roundEven(100 * k.rx), 100}));
        // About centre (0, 100), for rx = -1 and ry = 1 the anchor goes to (-100, 100) and
        // points[0] to (-100, -60 + 100) = (-100, 40). Its offset from the centre is scaled like
        // any point.
        EXPECT_EQ(s.points[0], (Point{roundEven(100 * k.rx), roundEven(-60 * k.ry) + 100}));
        EXPECT_EQ(s.points[3], (Point{1, 0})); // the background flag is no point
        EXPECT_EQ(s.text, "abc");
    }
}

TEST_F(TransformTest, AMirroredGraphKeepsItsFrameInOrderAndItsSettings) {
    Shape graph;
    graph.kind = ShapeKind::Function;
    graph.pointCount = 9;
    graph.points = {};
    graph.points[0] = {100, 100}; // frame
    graph.points[1] = {300, 200};
    graph.points[2] = {200, 150}; // origin
    graph.points[3] = {250, 0};
    graph.points[4] = {0, 120};
    graph.points[5] = {120, 110}; // the drawn range
    graph.points[6] = {280, 190};
    graph.points[7] = {-5, 5}; // ranges and style: not points
    graph.points[8] = {3, 1};
    graph.text = "x^2";
    const int n = add(graph);
    // Mirrored in x, and stretched and flipped in y, about the graph's origin (200, 150).
    scale(n, {200, 150}, -1, -2);
    const Shape& s = *fig.shapeAt(n);
    // (100, 100) maps to (300, 250) and (300, 200) to (100, 50). The frame is stored with its
    // smaller corner first, so the two swap.
    EXPECT_EQ(s.points[0], (Point{100, 50}));
    EXPECT_EQ(s.points[1], (Point{300, 250}));
    EXPECT_EQ(s.points[2], (Point{200, 150}));
    // Moved like a point: x = 200 - (250 - 200) = 150, y = 150 + 2 * 150 = 450.
    EXPECT_EQ(s.points[3], (Point{150, 450}));
    // The drawn range is reordered the same way: (120, 110) maps to (280, 230) and (280, 190) to
    // (120, 70), stored smaller first.
    EXPECT_EQ(s.points[5], (Point{120, 70}));
    EXPECT_EQ(s.points[6], (Point{280, 230}));
    EXPECT_EQ(s.points[7], (Point{-5, 5}));
    EXPECT_EQ(s.points[8], (Point{3, 1}));
}

TEST_F(TransformTest, ScalingReachesEveryPackMemberAndOnlyTheSet) {
    const int other = add(makeShape(ShapeKind::Line, {{0, 0}, {10, 10}}));
    const int pack =
        addPack(makeShape(ShapeKind::Rectangle, {{0, 0}, {100, 100}}),
                {makeShape(ShapeKind::Circle, {{200, 200}, {250, 200}, {250, 200}, {250, 200}}),
                 makeShape(ShapeKind::Polyline, {{0, 0}, {10, 0}, {10, 10}})});
    scale(pack, {0, 0}, 2, 3);
    const auto members = chain(pack);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]->points[1], (Point{200, 300}));
    EXPECT_EQ(members[1]->kind, ShapeKind::Ellipse);
    // The circle's radius 50 comes from (250, 200), so its corner (250, 250) scales to (500, 750)
    // and its centre to (400, 600).
    EXPECT_EQ(members[1]->points[0], (Point{400, 600}));
    EXPECT_EQ(members[1]->points[1], (Point{500, 750}));
    EXPECT_EQ(members[2]->points[2], (Point{20, 30}));
    // Padding slots are moved too: the last slot repeated (10, 10) and now matches points[2].
    EXPECT_EQ(members[2]->points[PointsPerShape - 1], (Point{20, 30}));
    // The extents of the members are recomputed: the ellipse is the lowest part.
    EXPECT_EQ(members[1]->areaMax, (Point{500, 750}));
    EXPECT_EQ(fig.shapeAt(other)->points[1], (Point{10, 10}));
}

TEST_F(TransformTest, FactorsAndAnglesThatAreNoNumbersChangeNothing) {
    const Shape box = makeShape(ShapeKind::Rectangle, {{100, 100}, {300, 200}});
    const int n = add(box);
    // NaN and infinite values of either factor and of the angle are each tried. None may move a
    // point or convert the rectangle into a polygon.
    const double nan = std::nan(""), inf = INFINITY;
    const double factors[][2] = {{nan, 1}, {1, nan}, {inf, inf}, {2, -inf}};
    for (const auto& f : factors)
        scale(n, {0, 0}, f[0], f[1]);
    rotate(n, {0, 0}, nan);
    rotate(n, {0, 0}, -inf);
    const Shape& s = *fig.shapeAt(n);
    EXPECT_EQ(s.kind, ShapeKind::Rectangle);
    EXPECT_EQ(s.points[0], box.points[0]);
    EXPECT_EQ(s.points[1], box.points[1]);
}

// ---- rotation ----

TEST_F(TransformTest, ARotatedRectangleBecomesAFivePointPolygon) {
    const int n = add(makeShape(ShapeKind::Rectangle, {{100, 100}, {300, 200}}));
    rotate(n, {0, 0}, Pi / 2); // (x, y) -> (y, -x) on screen
    const Shape& s = *fig.shapeAt(n);
    EXPECT_EQ(s.kind, ShapeKind::Polygon);
    EXPECT_EQ(s.pointCount, 5);
    // These are the images of the corners (100, 100), (100, 200), (300, 200) and (300, 100), in
    // that order. The fifth point and every later slot repeat the first to close the outline.
    const Point expected[] = {{100, -100}, {200, -100}, {200, -300}, {100, -300}};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(s.points[k], expected[k]) << k;
    for (int k = 4; k < PointsPerShape; ++k)
        ASSERT_EQ(s.points[k], expected[0]) << k;
    EXPECT_EQ(s.areaMin, (Point{100, -300}));
    EXPECT_EQ(s.areaMax, (Point{200, -100}));
}

TEST_F(TransformTest, AtAngleZeroNothingIsConverted) {
    const int box = add(makeShape(ShapeKind::Rectangle, {{100, 100}, {300, 200}}));
    const int ellipse = add(wholeEllipse({1000, 1000}, {1200, 1100}));
    ShapeSet both = only(box);
    both.insert(ellipse);
    // A zero angle leaves both the rectangle and the whole ellipse in their own kinds, while the
    // quarter turns in the other tests convert both.
    rotateShapes(fig, both, {0, 0}, 0, {});
    EXPECT_EQ(fig.shapeAt(box)->kind, ShapeKind::Rectangle);
    EXPECT_EQ(fig.shapeAt(box)->points[1], (Point{300, 200}));
    EXPECT_EQ(fig.shapeAt(ellipse)->kind, ShapeKind::Ellipse);
    EXPECT_EQ(fig.shapeAt(ellipse)->points[1], (Point{1200, 1100}));
}

TEST_F(TransformTest, AWholeEllipseTurnedAQuarterBecomesASplineOf41Points) {
    const Point m{1000, 1000};
    const int n = add(wholeEllipse(m, {1200, 1100})); // rx 200, ry 100
    // The turn is about the ellipse's own centre, so only its axes change.
    rotate(n, m, Pi / 2);
    const Shape& s = *fig.shapeAt(n);
    EXPECT_EQ(s.kind, ShapeKind::Spline);
    ASSERT_EQ(s.pointCount, 41);                // 40 round the loop and the end
    EXPECT_EQ(s.points[0], (Point{1000, 800})); // the right-hand end, turned up
    EXPECT_EQ(s.points[40], s.points[0]);
    // Turned a quarter, the long axis stands upright.
    for (int k = 0; k < s.pointCount; ++k) {
        // After the turn the half-axes are 100 across and 200 up, so dividing each offset by them
        // puts every point near the unit circle, within 0.03.
        const double u = (s.points[k].x - m.x) / 100.0, v = (s.points[k].y - m.y) / 200.0;
        EXPECT_NEAR(u * u + v * v, 1, 0.03) << k;
    }
    // The extents follow the upright outline: centre ± (100, 200).
    EXPECT_EQ(s.areaMin, (Point{900, 800}));
    EXPECT_EQ(s.areaMax, (Point{1100, 1200}));
}

TEST_F(TransformTest, AnEllipticArcBecomesASplineFromItsEndRoundToItsStart) {
    // Upper half: counterclockwise on paper from the east end to the west end. The ends
    // are directions: stretched to a circle, (1100, 950) points north-east.
    Shape arc =
        makeShape(ShapeKind::Ellipse, {{1000, 1000}, {1200, 1100}, {1300, 1000}, {900, 1000}});
    ellipseToSpline(arc);
    EXPECT_EQ(arc.kind, ShapeKind::Spline);
    ASSERT_GE(arc.pointCount, 41);
    // The spline starts at the arc's end, where the west direction gives (1000 - 200, 1000) on the
    // outline. It ends at the east point (1200, 1000), though the stored ends were (900, 1000) and
    // (1300, 1000).
    EXPECT_EQ(arc.points[0], (Point{800, 1000}));
    EXPECT_EQ(arc.points[arc.pointCount - 1], (Point{1200, 1000}));
    for (int k = 1; k < arc.pointCount - 1; ++k)
        EXPECT_LT(arc.points[k].y, 1000) << k; // up on screen
    Shape quarter =
        makeShape(ShapeKind::Ellipse, {{1000, 1000}, {1200, 1100}, {1100, 950}, {1000, 1100}});
    ellipseToSpline(quarter);
    // From the south end clockwise on paper, through west and north, to 45 degrees.
    EXPECT_EQ(quarter.points[0], (Point{1000, 1100}));
    // 45 degrees on the stretched circle: 1000 + 200 * 0.7071 = 1141.4 and 1000 - 100 * 0.7071 =
    // 929.3, rounded.
    EXPECT_EQ(quarter.points[quarter.pointCount - 1], (Point{1141, 929}));
}

TEST_F(TransformTest, RotationMovesEachKindsOwnPoints) {
    Shape text = makeShape(ShapeKind::Text, {{0, -60}, {0, 0}, {1, 0}, {1, 0}});
    text.text = "abc";
    const int t = add(text);
    const int hexagon =
        add(makeShape(ShapeKind::RegularPolygon, {{0, 0}, {100, 0}, {50, 50}, {6, 0}}));
    const int circle =
        add(makeShape(ShapeKind::Circle, {{100, 0}, {150, 0}, {150, 0}, {100, -50}}));
    ShapeSet set = only(t);
    set.insert(hexagon);
    set.insert(circle);
    // Rotation keeps circles and regular polygons in their kinds and moves only the points that
    // are positions.
    rotateShapes(fig, set, {0, 0}, Pi / 2, {});
    const Shape& s = *fig.shapeAt(t);
    EXPECT_EQ(s.points[0], (Point{-60, 0})); // the upward direction turns with the text
    EXPECT_EQ(s.points[2], (Point{1, 0}));   // the alignment does not
    const Shape& h = *fig.shapeAt(hexagon);
    EXPECT_EQ(h.kind, ShapeKind::RegularPolygon);
    // (100, 0) goes to (0, -100) and (50, 50) to (50, -50). The side count in points[3] is left
    // alone.
    EXPECT_EQ(h.points[1], (Point{0, -100}));
    EXPECT_EQ(h.points[2], (Point{50, -50}));
    EXPECT_EQ(h.points[3], (Point{6, 0}));
    const Shape& c = *fig.shapeAt(circle);
    EXPECT_EQ(c.kind, ShapeKind::Circle);
    EXPECT_EQ(c.points[0], (Point{0, -100}));
    // The centre (100, 0) goes to (0, -100) and the arc point (100, -50) to (-50, -100).
    EXPECT_EQ(c.points[3], (Point{-50, -100}));
}

TEST_F(TransformTest, AFlatEllipseStaysFlatAndFollowsItsCentre) {
    const int n = add(makeShape(ShapeKind::Ellipse, {{100, 0}, {150, 0}, {150, 0}, {150, 0}}));
    rotate(n, {0, 0}, Pi / 2);
    const Shape& s = *fig.shapeAt(n);
    EXPECT_EQ(s.kind, ShapeKind::Ellipse);
    // With corner and ends on the centre's row, the ellipse has no height. The centre turns to (0,
    // -100), while the corner keeps its offset (50, 0) from it rather than being turned to (0,
    // -150).
    EXPECT_EQ(s.points[0], (Point{0, -100}));
    EXPECT_EQ(s.points[1], (Point{50, -100}));
}

// A graph's paths as the graph module would give them, without sampling.
GraphPaths fixedGraphPaths(std::vector<PointList> paths) {
    // The lambda copies the paths, ignores the shape it is given and returns the same list on
    // every call.
    return [paths](const Shape&) { return paths; };
}

Shape graphShape() {
    // A Function with nine points, a thick dashed pen and the text x. The polylines a turned graph
    // becomes are checked for these pen settings.
    Shape g = makeShape(
        ShapeKind::Function,
        {{0, 0}, {400, 400}, {200, 200}, {300, 0}, {0, 100}, {0, 0}, {400, 400}, {1, 1}, {0, 0}});
    g.text = "x";
    g.penWidth = PenWidth::Thick;
    g.penType = PenType::Dashed;
    return g;
}

TEST_F(TransformTest, ARotatedGraphBecomesItsPolylinesInPlaceInItsPack) {
    Shape head = makeShape(ShapeKind::Line, {{0, 0}, {10, 0}});
    head.foreColorName = "Red";
    head.foreColor = 0x0000FF;
    PointList longPath;
    // A 150-point zigzag, longer than ConvertedPieceLimit as the split checked below needs. Its
    // last point is (298, 7).
    for (int k = 0; k < 150; ++k)
        longPath.push_back({k * 2, (k % 2) * 7});
    const int n = addPack(head, {graphShape(), makeShape(ShapeKind::Dot, {{50, 0}})});
    // Turned a quarter about the origin, the first path's (100, 100) becomes (100, -100) and the
    // long path's last point becomes (7, -298).
    rotate(n, {0, 0}, Pi / 2, fixedGraphPaths({{{0, 0}, {100, 0}, {100, 100}}, longPath}));
    const auto members = chain(n);
    // line, one piece of the first path, two pieces of the long one, the dot
    ASSERT_EQ(members.size(), 5u);
    EXPECT_EQ(members[0]->points[1], (Point{0, -10}));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(members[k]->kind, ShapeKind::Polyline);
        EXPECT_EQ(members[k]->penWidth, PenWidth::Thick);
        EXPECT_EQ(members[k]->penType, PenType::Dashed);
        EXPECT_EQ(members[k]->foreColorName, "Red"); // the pack's colours
    }
    EXPECT_EQ(members[1]->pointCount, 3);
    EXPECT_EQ(members[1]->points[2], (Point{100, -100}));
    // The long path splits into a full piece and a rest that starts on the full piece's last
    // point, hence 150 - limit + 1 points.
    EXPECT_EQ(members[2]->pointCount, ConvertedPieceLimit);
    EXPECT_EQ(members[3]->pointCount, 150 - ConvertedPieceLimit + 1);
    EXPECT_EQ(members[3]->points[0], members[2]->points[ConvertedPieceLimit - 1]);
    EXPECT_EQ(members[3]->points[members[3]->pointCount - 1], (Point{7, -298}));
    EXPECT_EQ(members[4]->kind, ShapeKind::Dot);
    EXPECT_EQ(members[4]->points[0], (Point{0, -50}));
}

TEST_F(TransformTest, AGraphAtTheHeadOrWithoutPathsIsHandledToo) {
    const int head = addPack(graphShape(), {makeShape(ShapeKind::Dot, {{50, 0}})});
    const int empty = add(graphShape());
    // A half turn maps (10, 0) and (20, 0) to (-10, 0) and (-20, 0). The polyline takes the head's
    // place, with extents taken from its points.
    rotate(head, {0, 0}, Pi, fixedGraphPaths({{{10, 0}, {20, 0}}}));
    auto members = chain(head);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->kind, ShapeKind::Polyline);
    EXPECT_EQ(members[0]->points[1], (Point{-20, 0}));
    EXPECT_EQ(members[0]->areaMin, (Point{-20, 0}));
    EXPECT_EQ(members[1]->points[0], (Point{-50, 0}));
    // A graph that gives no paths cannot be turned and stays as it is.
    rotate(empty, {0, 0}, Pi, {});
    EXPECT_EQ(fig.shapeAt(empty)->kind, ShapeKind::Function);
    EXPECT_EQ(fig.shapeAt(empty)->points[1], (Point{400, 400}));
}

TEST_F(TransformTest, APackScaledThenRotatedKeepsItsMembers) {
    const int n =
        addPack(makeShape(ShapeKind::Rectangle, {{0, 0}, {100, 50}}),
                {makeShape(ShapeKind::Circle, {{200, 200}, {230, 240}, {250, 200}, {250, 200}}),
                 makeShape(ShapeKind::Line, {{0, 0}, {10, 0}})});
    // Scaling first makes the circle an ellipse of radii 100 and 50 about (400, 200) and widens
    // the box to (200, 50). The turn then converts both.
    scale(n, {0, 0}, 2, 1);
    rotate(n, {0, 0}, Pi / 2);
    const auto members = chain(n);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]->kind, ShapeKind::Polygon);
    // The corner (200, 50) turned to (50, -200).
    EXPECT_EQ(members[0]->points[2], (Point{50, -200}));
    EXPECT_EQ(members[1]->kind, ShapeKind::Spline); // circle -> ellipse -> spline
    // The spline starts at the ellipse's east point (500, 200), turned to (200, -500).
    EXPECT_EQ(members[1]->points[0], (Point{200, -500}));
    EXPECT_EQ(members[2]->points[1], (Point{0, -20}));
    Point min, max;
    // The entry's extents join every member: the turned ellipse covers x 150..250 and y
    // -500..-300, and the box covers x 0..50 and y -200..0.
    fig.entryArea(n, min, max);
    EXPECT_EQ(min, (Point{0, -500}));
    EXPECT_EQ(max, (Point{250, 0}));
}

} // namespace
