// Shapes derived from others: the crossing of two segments with its near-collinear rule, the
// crossings of a shape with the rest of a figure, polyline copies and conversion in place,
// and the arcs over a segment.
#include "../shape_with_points.h"
#include "model/derived_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// Each row gives two segments and the expected meeting point, or nullopt where they do not meet;
// rows where an end pair is one repeated point check that a point is treated as lying on a
// segment, or on another point, only when it sits exactly there.
TEST(SegmentCrossing, CasesOfTwoSegments) {
    struct Case {
        const char* what;
        Point p1, p2, q1, q2;
        std::optional<Point> expected;
    };
    const Case cases[] = {
        {"crossing diagonals", {0, 0}, {100, 100}, {0, 100}, {100, 0}, Point{50, 50}},
        {"T junction at an end", {0, 0}, {100, 0}, {50, 0}, {50, 100}, Point{50, 0}},
        {"second lies on one side", {0, 0}, {100, 0}, {50, 20}, {50, 100}, std::nullopt},
        {"crossing beyond the ends", {0, 0}, {100, 0}, {200, -50}, {200, 50}, std::nullopt},
        {"parallel far apart", {0, 0}, {100, 0}, {0, 50}, {100, 50}, std::nullopt},
        {"within 8 units: middle of the common part",
         {0, 0},
         {100, 0},
         {50, 3},
         {150, 3},
         Point{75, 1}},
        {"collinear, one inside the other", {0, 0}, {100, 0}, {20, 0}, {40, 0}, Point{30, 0}},
        {"collinear, apart", {0, 0}, {100, 0}, {200, 0}, {300, 0}, std::nullopt},
        {"point on a segment", {30, 0}, {30, 0}, {0, 0}, {100, 0}, Point{30, 0}},
        {"point off a segment", {30, 1}, {30, 1}, {0, 0}, {100, 0}, std::nullopt},
        {"segment through a point", {0, 0}, {100, 100}, {40, 40}, {40, 40}, Point{40, 40}},
        {"two equal points", {7, 7}, {7, 7}, {7, 7}, {7, 7}, Point{7, 7}},
        {"two different points", {7, 7}, {7, 7}, {8, 7}, {8, 7}, std::nullopt},
    };
    // One table drives every case, so SCOPED_TRACE puts the row's name into each failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(segmentCrossing(c.p1, c.p2, c.q1, c.q2), c.expected);
    }
}

TEST(SegmentCrossing, CrossingPointRoundsHalvesToEvenAndShortSegmentsTouch) {
    // The crossing (50, 16.5) rounds to even; (50, 17.5) up.
    EXPECT_EQ(segmentCrossing({0, 0}, {100, 33}, {0, 33}, {100, 0}), (Point{50, 16}));
    // The lines y = 0.35x and y = 35 - 0.35x meet at x = 50, y = 17.5; rounding half to even gives
    // 18, the same as rounding up, while 16.5 in the line above goes down to 16.
    EXPECT_EQ(segmentCrossing({0, 0}, {100, 35}, {0, 35}, {100, 0}), (Point{50, 18}));
    // Segments shorter than 8 units lie near each other's line: the middle of the first.
    EXPECT_EQ(segmentCrossing({0, 0}, {3, 1}, {0, 1}, {3, 0}), (Point{1, 0}));
}

// The fixture keeps one figure and a buffer that crossingPoints fills; crossings() returns how
// many points were written, and found() copies just those.
class DerivedShapesTest : public ::testing::Test {
  protected:
    Figure fig;
    // Value-initialised so that any slot the search does not write reads as zero.
    ShapePoints points{};

    // Entries are numbered from 1, so appending goes at shapeCount + 1; a failed ASSERT here
    // leaves only this helper, not the test.
    void add(const Shape& s) { ASSERT_TRUE(fig.insertCopy(fig.shapeCount + 1, s)); }
    int crossings(int current) { return crossingPoints(fig, current, {}, points); }
    // n must not exceed the buffer's size, which crossingPoints caps at CrossingPointLimit.
    std::vector<Point> found(int n) { return {points.begin(), points.begin() + n}; }
};

TEST_F(DerivedShapesTest, CrossingsOfTheCurrentShapeWithLinesAndCurves) {
    // Four points of a line form two separate segments, (0,0)-(100,100) and (0,200)-(200,200); the
    // second runs along the box's top edge height.
    add(shapeWithPoints(ShapeKind::Line, {{0, 0}, {100, 100}, {0, 200}, {200, 200}}));
    // This line crosses the first segment at (50,50), which is expected as the first point found.
    add(shapeWithPoints(ShapeKind::Line, {{0, 100}, {100, 0}}));
    // A box is tested along its converted outline: its top edge meets the line's second
    // segment at x = 50 and x = 150; a polygon among the others is not examined.
    add(shapeWithPoints(ShapeKind::Rectangle, {{50, 200}, {150, 300}}));
    add(shapeWithPoints(ShapeKind::Polygon, {{0, 150}, {200, 150}, {100, 250}}));
    // Far away: the boxes do not meet.
    add(shapeWithPoints(ShapeKind::Line, {{5000, 5000}, {6000, 6000}}));
    // Kept so the test can show that the search neither adds shapes nor changes the selection.
    const ShapeSet selection = fig.selection;
    const int n = crossings(1);
    const std::vector<Point> got = found(n);
    // At least three points must exist before got[0] is read and the two box crossings are
    // searched for.
    ASSERT_GE(n, 3);
    EXPECT_EQ(got[0], (Point{50, 50}));
    // The box crossings are looked up with std::find because only the first point's position in
    // the list is pinned down.
    EXPECT_NE(std::find(got.begin(), got.end(), Point{50, 200}), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), Point{150, 200}), got.end());
    for (Point p : got)
        EXPECT_NE(p.y, 150) << "the polygon was examined";
    EXPECT_EQ(fig.shapeCount, 5);
    EXPECT_EQ(fig.selection, selection);
}

TEST_F(DerivedShapesTest, APolygonAsCurrentShapeIsCrossedAlongItsEdges) {
    // The closing (0,0) repeats the first corner, so the vertical line at x = 50 meets the bottom
    // edge first and the top edge second, in edge order.
    add(shapeWithPoints(ShapeKind::Polygon, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));
    add(shapeWithPoints(ShapeKind::Line, {{50, -50}, {50, 150}}));
    const int n = crossings(1);
    EXPECT_EQ(found(n), (std::vector<Point>{{50, 0}, {50, 100}}));
}

TEST_F(DerivedShapesTest, OnlyTheHeadRecordsExtentsWidenedByFiveDecideWhatIsTested) {
    // Entry 2 is a pack: its second member crosses the diagonal at (50, 50), but only the
    // head's box, widened by 5 on every side like the diagonal's, decides whether the pack
    // is examined. A gap of 10 units still touches; 11 does not.
    struct Case {
        int gap;
        std::vector<Point> expected;
    };
    // With gap 10 the head lies at y = 110, its box widened to 105, which touches the diagonal's
    // box widened from 100 to 105; with gap 11 the head's box starts at 106 and the pack is
    // skipped.
    const Case cases[] = {{10, {{50, 50}}}, {11, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        // A fresh figure per case keeps the packs of earlier cases out of the search; only the
        // points buffer is shared.
        Figure f;
        ASSERT_TRUE(f.insertCopy(1, shapeWithPoints(ShapeKind::Line, {{0, 0}, {100, 100}})));
        Shape head = shapeWithPoints(ShapeKind::Line, {{0, 100 + c.gap}, {100, 100 + c.gap}});
        head.next = new Shape(shapeWithPoints(ShapeKind::Line, {{0, 100}, {100, 0}}));
        ASSERT_TRUE(f.insertCopy(2, head));
        const int n = crossingPoints(f, 1, {}, points);
        EXPECT_EQ(std::vector<Point>(points.begin(), points.begin() + n), c.expected);
    }
}

TEST_F(DerivedShapesTest, AtMostNinetyNinePointsAreKeptInListOrder) {
    add(shapeWithPoints(ShapeKind::Line, {{0, 0}, {2000, 0}}));
    // 120 verticals at x = 10, 20, ..., 1200 each cross the horizontal once, at y = 0.
    for (int k = 1; k <= 120; ++k)
        add(shapeWithPoints(ShapeKind::Line, {{10 * k, -50}, {10 * k, 50}}));
    EXPECT_EQ(crossings(1), CrossingPointLimit);
    // The kept points are the first 99 in list order: x = 10 to 990; the crossings of verticals
    // 100 to 120 are dropped.
    EXPECT_EQ(points[0], (Point{10, 0}));
    EXPECT_EQ(points[98], (Point{990, 0}));
}

TEST_F(DerivedShapesTest, PolylineCopyLeavesTheFigureAsItWas) {
    add(shapeWithPoints(ShapeKind::Line, {{0, 0}, {10, 10}}));
    add(shapeWithPoints(ShapeKind::Rectangle, {{100, 100}, {300, 200}}));
    // The selection and its box get marker values so that any change made by polylineCopy would
    // show.
    fig.selection.insert(1);
    fig.selectionMin = {1, 2};
    fig.selectionMax = {3, 4};
    OwnedChain copy = polylineCopy(fig, 2, {});
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->kind, ShapeKind::Polyline);
    // The box becomes a single polyline of five points.
    EXPECT_EQ(copy->pointCount, 5);
    EXPECT_EQ(fig.shapeCount, 2);
    EXPECT_EQ(fig.shapeAt(2)->kind, ShapeKind::Rectangle);
    EXPECT_TRUE(fig.selection.contains(1));
    EXPECT_EQ(fig.selection.size(), 1);
    EXPECT_EQ(fig.selectionMin, (Point{1, 2}));
    EXPECT_EQ(fig.selectionMax, (Point{3, 4}));
    EXPECT_FALSE(polylineCopy(fig, 1, {})) << "a line is not converted";
    // A flat ellipse gives no path.
    add(shapeWithPoints(ShapeKind::Ellipse, {{500, 500}, {400, 500}, {0, 0}, {0, 0}}));
    EXPECT_FALSE(polylineCopy(fig, 3, {}));
    EXPECT_EQ(fig.shapeCount, 3);
}

TEST_F(DerivedShapesTest, ConversionInPlaceKeepsTheOrderAndDropsOtherKindsOfThePack) {
    add(shapeWithPoints(ShapeKind::Line, {{0, 0}, {10, 10}}));
    Shape box = shapeWithPoints(ShapeKind::Rectangle, {{100, 100}, {300, 200}});
    // A text member in the rectangle's pack, which the conversion must drop.
    box.next =
        new Shape(shapeWithPoints(ShapeKind::Text, {{100, 100}, {150, 120}, {1, 0}, {1, 0}}));
    box.next->text = "gone";
    add(box);
    add(shapeWithPoints(ShapeKind::Dot, {{5, 5}}));
    fig.selection.insert(2);
    // Only entry 2 is converted; entries 1 and 3 must keep their kinds and places.
    ASSERT_TRUE(convertToPolylinesInPlace(fig, 2, {}));
    EXPECT_EQ(fig.shapeCount, 3);
    EXPECT_EQ(fig.shapeAt(1)->kind, ShapeKind::Line);
    EXPECT_EQ(fig.shapeAt(3)->kind, ShapeKind::Dot);
    const Shape* converted = fig.shapeAt(2);
    EXPECT_EQ(converted->kind, ShapeKind::Polyline);
    EXPECT_EQ(converted->next, nullptr) << "the string of the pack is gone";
    EXPECT_EQ(converted->points[0], (Point{100, 100}));
    EXPECT_EQ(fig.selection.size(), 1);
    EXPECT_TRUE(fig.selection.contains(2));
    // A line entry is refused, and the count shows nothing was added or removed.
    EXPECT_FALSE(convertToPolylinesInPlace(fig, 1, {}));
    EXPECT_EQ(fig.shapeCount, 3);
}

TEST(SegmentDots, MidpointAndTrisectionTruncate) {
    Shape style;
    style.penWidth = PenWidth::Thick;
    style.foreColorName = "Red";
    // The midpoint (50.5, 25.5) is truncated to (50, 25); the dot takes its pen width and colour
    // from the style but gets no paint.
    const Shape mid = segmentDots({0, 0}, {101, 51}, false, style);
    EXPECT_EQ(mid.kind, ShapeKind::Dot);
    EXPECT_EQ(mid.pointCount, 1);
    EXPECT_EQ(mid.points[0], (Point{50, 25}));
    EXPECT_EQ(mid.penWidth, PenWidth::Thick);
    EXPECT_EQ(mid.paint, Paint::None);
    EXPECT_EQ(mid.foreColorName, "Red");
    // Thirds of (0,0)-(100,0) are 66.67 and 33.33, truncated to 66 and 33, with the far third
    // listed first.
    const Shape thirds = segmentDots({0, 0}, {100, 0}, true, style);
    EXPECT_EQ(thirds.pointCount, 2);
    EXPECT_EQ(thirds.points[0], (Point{66, 0}));
    EXPECT_EQ(thirds.points[1], (Point{33, 0}));
    // Toward zero, not down.
    EXPECT_EQ(segmentDots({0, 0}, {-101, -51}, false, style).points[0], (Point{-50, -25}));
}

// Adds a reader for the arc, which is appended as the last entry and may be split across a chain
// of members.
class SegmentArcTest : public DerivedShapesTest {
  protected:
    // The arc's points, all members of its chain.
    std::vector<Point> arcPoints() {
        std::vector<Point> out;
        for (const Shape* s = fig.shapeAt(fig.shapeCount); s != nullptr; s = s->next)
            for (int k = 0; k < s->pointCount; ++k)
                out.push_back(s->points[k]);
        return out;
    }
};

TEST_F(SegmentArcTest, ArcsOverAndUnderRunBetweenTheEndsAndBulgeAway) {
    // The arc's ends are the segment's (either way round) and its box shows the bulge: 16
    // units for a segment of 100, on the side the command names, at most 180.
    struct Case {
        const char* what;
        Point a, b;
        bool over;
        Point boxMin, boxMax;
    };
    const Case cases[] = {
        {"over", {0, 0}, {100, 0}, true, {0, -16}, {100, 0}},
        {"under", {0, 0}, {100, 0}, false, {0, 0}, {100, 16}},
        {"over, ends given right to left", {100, 0}, {0, 0}, true, {0, -16}, {100, 0}},
        {"over a vertical segment bulges to +x", {0, 0}, {0, 100}, true, {0, 0}, {16, 100}},
        {"under a vertical segment bulges to -x", {0, 100}, {0, 0}, false, {-16, 0}, {0, 100}},
        {"over a segment of length 2000 is capped at 180",
         {0, 0},
         {2000, 0},
         true,
         {0, -180},
         {2000, 0}},
    };
    // Allows a Manhattan error of one unit for rounding in the computed points and box.
    auto near = [](Point p, Point q) { return std::abs(p.x - q.x) + std::abs(p.y - q.y) <= 1; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty figure, so the line is entry 1 and the arc entry 2.
        fig.freeAllShapes();
        fig.selection.clear();
        add(shapeWithPoints(ShapeKind::Line, {c.a, c.b}));
        ASSERT_TRUE(appendSegmentArc(fig, c.a, c.b, c.over, Shape{}, {}));
        ASSERT_EQ(fig.shapeCount, 2);
        const Shape& arc = *fig.shapeAt(2);
        EXPECT_EQ(arc.kind, ShapeKind::Polyline);
        EXPECT_EQ(arc.paint, Paint::None);
        const std::vector<Point> pts = arcPoints();
        // Either end order is accepted; only that the arc begins and ends at the segment's ends is
        // required.
        EXPECT_TRUE((near(pts.front(), c.a) && near(pts.back(), c.b)) ||
                    (near(pts.front(), c.b) && near(pts.back(), c.a)));
        EXPECT_TRUE(fig.selection.contains(2));
        EXPECT_EQ(fig.selection.size(), 1);
        EXPECT_EQ(fig.current, 2);
        // The selection box shows how far the arc bulges and on which side, at most 180 units even
        // for the 2000-unit segment.
        EXPECT_TRUE(near(fig.selectionMin, c.boxMin))
            << fig.selectionMin.x << "," << fig.selectionMin.y;
        EXPECT_TRUE(near(fig.selectionMax, c.boxMax))
            << fig.selectionMax.x << "," << fig.selectionMax.y;
    }
}

TEST_F(SegmentArcTest, NoArcOverAPoint) {
    add(shapeWithPoints(ShapeKind::Line, {{5, 5}, {5, 5}}));
    // A segment of no length gets no arc, and the figure keeps its one entry.
    EXPECT_FALSE(appendSegmentArc(fig, {5, 5}, {5, 5}, true, Shape{}, {}));
    EXPECT_EQ(fig.shapeCount, 1);
}

} // namespace
