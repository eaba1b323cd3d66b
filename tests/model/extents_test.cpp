// Extents of every kind, and the angle and rotation helpers they use.
#include "model/extents.h"
#include "model/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

Shape shape(ShapeKind kind, std::initializer_list<Point> points) {
    Shape s;
    s.kind = kind;
    for (Point p : points)
        s.points[s.pointCount++] = p;
    return s;
}

struct Extents {
    Point min, max;
    friend bool operator==(const Extents&, const Extents&) = default;
};
std::ostream& operator<<(std::ostream& os, const Extents& e) {
    return os << "(" << e.min.x << "," << e.min.y << ")-(" << e.max.x << "," << e.max.y << ")";
}

Extents extentsOf(Shape s, int unitsPerPixel = 10, TextSize text = {}) {
    ExtentsContext context{unitsPerPixel, [text](const std::string&) { return text; }};
    shapeExtents(s, context);
    return {s.areaMin, s.areaMax};
}

} // namespace

TEST(Geometry, AngleIsMeasuredOnPaper) {
    const Point o{0, 0};
    EXPECT_DOUBLE_EQ(angle(o, {10, 0}), 0);
    EXPECT_DOUBLE_EQ(angle(o, {0, -10}), pi / 2); // screen up
    EXPECT_DOUBLE_EQ(angle(o, {-10, 0}), pi);
    EXPECT_DOUBLE_EQ(angle(o, {0, 10}), 3 * pi / 2);
    EXPECT_DOUBLE_EQ(angle(o, o), 0);
    EXPECT_DOUBLE_EQ(angle(o, {10, 10}), 7 * pi / 4);
    EXPECT_DOUBLE_EQ(angle(o, {-10, -10}), 3 * pi / 4);
}

TEST(Geometry, RotatePointTurnsCounterclockwiseOnPaper) {
    EXPECT_EQ(rotatePoint({110, 100}, {100, 100}, pi / 2), (Point{100, 90}));
    EXPECT_EQ(rotatePoint({110, 100}, {100, 100}, pi), (Point{90, 100}));
    EXPECT_EQ(rotatePoint({5, 5}, {5, 5}, 1.0), (Point{5, 5}));
}

TEST(Extents, CirclesAndArcs) {
    const Point c{1000, 1000}, r{1100, 1000};
    const struct {
        const char* name;
        Point start, end;
        Extents expected;
    } cases[] = {
        {"full circle", r, r, {{900, 900}, {1100, 1100}}},
        {"quarter 0..90", {1200, 1000}, {1000, 800}, {{1000, 900}, {1100, 1000}}},
        // 350 to 10 degrees passes through 0: the rightmost point widens the box.
        {"through 0", {1985, 1174}, {1985, 826}, {{1098, 983}, {1100, 1017}}},
        {"half 90..270", {1000, 0}, {1000, 2000}, {{900, 900}, {1000, 1100}}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(extentsOf(shape(ShapeKind::Circle, {c, r, k.start, k.end})), k.expected)
            << k.name;
}

TEST(Extents, EllipseArcsUseTheStretchedCircle) {
    const Point c{1000, 1000}, corner{1200, 1100}; // rx 200, ry 100
    EXPECT_EQ(extentsOf(shape(ShapeKind::Ellipse, {c, corner, {0, 1000}, {0, 1000}})),
              (Extents{{800, 900}, {1200, 1100}}));
    // Upper half: from the right end over the top to the left end.
    EXPECT_EQ(extentsOf(shape(ShapeKind::Ellipse, {c, corner, {2000, 1000}, {0, 1000}})),
              (Extents{{800, 900}, {1200, 1000}}));
    // A flat ellipse (ry 0) is measured as a full one.
    EXPECT_EQ(extentsOf(shape(ShapeKind::Ellipse, {c, {1200, 1000}, {0, 0}, {5, 5}})),
              (Extents{{800, 1000}, {1200, 1000}}));
}

TEST(Extents, ArrowHeadsDependOnMagnification) {
    const Shape arrow = shape(ShapeKind::Arrow, {{0, 100}, {400, 100}});
    EXPECT_EQ(extentsOf(arrow, 10), (Extents{{0, 73}, {400, 127}})); // open head at x1
    EXPECT_EQ(extentsOf(arrow, 1), (Extents{{0, 80}, {400, 120}}));  // filled head at x10
    EXPECT_EQ(extentsOf(arrow, 5), (Extents{{0, 79}, {400, 121}}));  // open head, K = 8
}

TEST(Extents, EverySegmentOfAnArrowGetsItsHead) {
    // The second segment points down; its head lies around (1000, 400).
    const Shape arrow = shape(ShapeKind::Arrow, {{0, 100}, {400, 100}, {1000, 0}, {1000, 400}});
    EXPECT_EQ(extentsOf(arrow, 10), (Extents{{0, 0}, {1027, 400}}));
}

TEST(Extents, ThinArrowsAreWidenedToBeHittable) {
    // A zero-length arrow has no head; its flat box is widened by 5 units above and below.
    EXPECT_EQ(extentsOf(shape(ShapeKind::ArrowHead, {{50, 50}, {50, 50}})),
              (Extents{{50, 45}, {50, 55}}));
}

TEST(Extents, StringBoxesByAlignment) {
    const TextSize text{10, 4}; // pixels; 100 x 40 units at x1
    const Point a{1000, 1000};
    const struct {
        int code;
        Extents expected;
    } cases[] = {
        {1, {{1000, 1000}, {1100, 1040}}}, {3, {{900, 960}, {1000, 1000}}},
        {4, {{900, 1000}, {1000, 1040}}},  {5, {{950, 980}, {1050, 1020}}},
        {2, {{1000, 960}, {1100, 1000}}},  {6, {{1000, 960}, {1100, 1000}}},
    };
    for (const auto& k : cases) {
        Shape s = shape(ShapeKind::Text, {{1000, 900}, a, {k.code, 0}, {0, 0}}); // upright
        EXPECT_EQ(extentsOf(s, 10, text), k.expected) << k.code;
    }
}

TEST(Extents, RotatedStringHoldsTheUprightAndTheTurnedBox) {
    // Up direction to the left: the text is turned by 90 degrees about its anchor.
    Shape s = shape(ShapeKind::Text, {{900, 1000}, {1000, 1000}, {2, 0}, {0, 0}});
    const Extents e = extentsOf(s, 10, {10, 4});
    // Upright box (1000,960)-(1100,1000); turned box (960,900)-(1000,1000).
    EXPECT_EQ(e, (Extents{{960, 900}, {1100, 1000}}));
}

TEST(Extents, PointKindsAndPolygons) {
    EXPECT_EQ(extentsOf(shape(ShapeKind::Line, {{5, 9}, {-3, 2}, {8, 8}, {0, 20}})),
              (Extents{{-3, 2}, {8, 20}}));
    EXPECT_EQ(extentsOf(shape(ShapeKind::Dot, {{7, 7}})), (Extents{{7, 7}, {7, 7}}));
    EXPECT_EQ(extentsOf(shape(ShapeKind::Rectangle, {{300, 400}, {100, 50}})),
              (Extents{{100, 50}, {300, 400}}));
    // A regular square of side 200 standing below its first edge.
    EXPECT_EQ(extentsOf(shape(ShapeKind::RegularPolygon, {{0, 0}, {200, 0}, {100, 100}, {4, 0}})),
              (Extents{{0, 0}, {200, 200}}));
}

TEST(Extents, SplineBoxFollowsTheCurve) {
    // The curve's box runs from the first to the last control point and reaches the middle one.
    const Extents e = extentsOf(shape(ShapeKind::Spline, {{0, 0}, {1000, 1000}, {2000, 0}}));
    EXPECT_EQ(e.min, (Point{0, 0}));
    EXPECT_EQ(e.max.x, 2000);
    EXPECT_GE(e.max.y, 1000);
}

TEST(Extents, ToolKindsKeepTheirExtents) {
    for (ShapeKind kind :
         {ShapeKind::None, ShapeKind::OldPentagon, ShapeKind::Stripes, ShapeKind::ShadedPolygon,
          ShapeKind::RightAngleMark, ShapeKind::AngleMark, ShapeKind::UnusedPolyline}) {
        Shape s = shape(kind, {{1, 1}, {2, 2}});
        s.areaMin = {-5, -5};
        s.areaMax = {5, 5};
        EXPECT_EQ(extentsOf(s), (Extents{{-5, -5}, {5, 5}})) << int(kind);
    }
}

TEST(Extents, ChainMembersAreEachComputed) {
    Shape head = shape(ShapeKind::Line, {{0, 0}, {10, 10}});
    Shape member = shape(ShapeKind::Line, {{100, 100}, {110, 90}});
    head.next = &member;
    chainExtents(&head, {});
    EXPECT_EQ(head.areaMax, (Point{10, 10}));
    EXPECT_EQ(member.areaMin, (Point{100, 90}));
}

TEST(Extents, ExtremeCoordinatesSaturateInsteadOfWrapping) {
    constexpr int32_t big = INT32_MAX;
    EXPECT_EQ(
        extentsOf(shape(ShapeKind::Text, {{big, 0}, {big, big}, {1, 0}, {0, 0}}), 10, {10, 4}),
        (Extents{{big, big}, {big, big}}));
    const Extents circle =
        extentsOf(shape(ShapeKind::Circle, {{0, 0}, {2000000000, 2000000000}, {1, 0}, {1, 0}}));
    // A radius of 2.8e9 units covers the whole coordinate range.
    EXPECT_LE(circle.min.x, -big);
    EXPECT_LE(circle.min.y, -big);
    EXPECT_EQ(circle.max, (Point{big, big}));
    EXPECT_EQ(roundEven(1e300), big);
    EXPECT_EQ(roundEven(-1e300), INT32_MIN);
}

TEST(Extents, ArrowsSpanningTheWholeRangeDoNotOverflow) {
    constexpr int32_t big = INT32_MAX;
    const Extents e = extentsOf(shape(ShapeKind::Arrow, {{INT32_MIN + 1, 0}, {big, -63}}));
    EXPECT_EQ(e.max.x, big);
    EXPECT_LE(e.min.y, -63);
}
