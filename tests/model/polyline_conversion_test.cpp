// Converting boxes, circles, ellipses and splines into polylines: appended to
// the list, packed into one entry, in figure units, with their extents.
#include "../shape_with_points.h"
#include "model/polyline_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Each test builds entries in fig and checks what the conversion appended after them.
class ConversionTest : public ::testing::Test {
  protected:
    Figure fig;

    // Appends at shapeCount + 1, so entry numbers follow the order of the add calls.
    void add(const Shape& s) { ASSERT_TRUE(fig.insertCopy(fig.shapeCount + 1, s)); }

    // Members of entry i in chain order.
    std::vector<const Shape*> chain(int i) {
        // The head is the entry itself, and the walk follows next until it reaches null.
        std::vector<const Shape*> out;
        for (const Shape* s = fig.shapeAt(i); s != nullptr; s = s->next)
            out.push_back(s);
        return out;
    }

    // The bounds of a shape's points, which the extents of a polyline must equal.
    static std::pair<Point, Point> bounds(const Shape& s) {
        // Only the first pointCount slots count. A single-point shape gives lo == hi.
        Point lo = s.points[0], hi = s.points[0];
        for (int i = 1; i < s.pointCount; ++i) {
            lo = {std::min(lo.x, s.points[i].x), std::min(lo.y, s.points[i].y)};
            hi = {std::max(hi.x, s.points[i].x), std::max(hi.y, s.points[i].y)};
        }
        return {lo, hi};
    }
};

TEST_F(ConversionTest, BoxBecomesOnePolylineInThePackColours) {
    Shape box = makeShape(ShapeKind::Rectangle, {{100, 100}, {300, 200}}, PenWidth::Thick,
                          PenType::Dashed, Paint::Light);
    box.foreColorName = "Red";
    box.foreColor = 0x0000FF;
    box.backColorName = "Blue";
    box.backColor = 0xFF0000;
    box.text = "kept";
    add(box);

    // The call reports true when it appended a polyline.
    EXPECT_TRUE(appendConvertedPolylines(fig, 1));
    ASSERT_EQ(fig.shapeCount, 2);
    // the source stays; the command replaces it
    EXPECT_EQ(fig.shapeAt(1)->kind, ShapeKind::Rectangle);
    const Shape& p = *fig.shapeAt(2);
    EXPECT_EQ(p.kind, ShapeKind::Polyline);
    ASSERT_EQ(p.pointCount, 5);
    // The box's two corners become a closed outline of five points that starts and ends at the
    // first corner.
    const Point expected[] = {{100, 100}, {100, 200}, {300, 200}, {300, 100}, {100, 100}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.points[i], expected[i]) << i;
    // Slot 99 holds a copy of the last point, (100, 100) here.
    EXPECT_EQ(p.points[99], (Point{100, 100}));
    EXPECT_EQ(p.penWidth, PenWidth::Thick);
    EXPECT_EQ(p.penType, PenType::Dashed);
    EXPECT_EQ(p.paint, Paint::Light);
    EXPECT_EQ(p.foreColorName, "Red");
    EXPECT_EQ(p.foreColor, 0x0000FF);
    EXPECT_EQ(p.backColorName, "Blue");
    EXPECT_EQ(p.backColor, 0xFF0000);
    // The colours and line attributes carry over, but the text does not.
    EXPECT_TRUE(p.text.empty());
    EXPECT_EQ(p.next, nullptr);
    EXPECT_EQ(p.areaMin, (Point{100, 100}));
    EXPECT_EQ(p.areaMax, (Point{300, 200}));
}

TEST_F(ConversionTest, FullCircleRunsRoundToItsStart) {
    // Centre (400, 400) and a point at radius 100. The start and end points coincide, so the whole
    // circle is drawn.
    add(makeShape(ShapeKind::Circle, {{400, 400}, {500, 400}, {500, 400}, {500, 400}}));
    appendConvertedPolylines(fig, 1);
    ASSERT_EQ(fig.shapeCount, 2);
    const Shape& p = *fig.shapeAt(2);
    EXPECT_GE(p.pointCount, 40);
    EXPECT_LE(p.pointCount, 52);
    EXPECT_EQ(p.points[0], (Point{500, 400}));
    EXPECT_EQ(p.points[p.pointCount - 1], (Point{500, 400}));
    for (int i = 0; i < p.pointCount; ++i)
        EXPECT_NEAR(std::hypot(p.points[i].x - 400, p.points[i].y - 400), 100, 1.0) << i;
    EXPECT_EQ(p.areaMin, bounds(p).first);
    EXPECT_EQ(p.areaMax, bounds(p).second);
}

TEST_F(ConversionTest, EllipseArcRunsFromItsStartToItsEnd) {
    // Centre (400, 400) with semi-axes 200 and 100. The polyline begins at the fourth point, (400,
    // 300), and ends at the third, (600, 400).
    add(makeShape(ShapeKind::Ellipse, {{400, 400}, {600, 500}, {600, 400}, {400, 300}}));
    // The second point has the centre's y, so the vertical axis is zero and nothing is produced.
    add(makeShape(ShapeKind::Ellipse, {{400, 400}, {600, 400}, {600, 400}, {600, 400}})); // flat
    EXPECT_FALSE(appendConvertedPolylines(fig, 2));
    EXPECT_EQ(fig.shapeCount, 2); // nothing from a flat ellipse
    appendConvertedPolylines(fig, 1);
    ASSERT_EQ(fig.shapeCount, 3);
    const Shape& p = *fig.shapeAt(3);
    EXPECT_EQ(p.points[0], (Point{400, 300}));
    EXPECT_EQ(p.points[p.pointCount - 1], (Point{600, 400}));
    for (int i = 0; i < p.pointCount; ++i) {
        const double u = (p.points[i].x - 400) / 200.0, v = (p.points[i].y - 400) / 100.0;
        EXPECT_NEAR(u * u + v * v, 1, 0.02) << i;
        EXPECT_GE(p.points[i].x, 400); // the quarter from 12 to 3 o'clock
        EXPECT_LE(p.points[i].y, 400);
    }
}

TEST_F(ConversionTest, LongSplineBecomesOneEntryOfChainedPieces) {
    Shape spline = makeShape(ShapeKind::Spline, {}, PenWidth::VeryThick, PenType::Dotted);
    for (int i = 0; i < 12; ++i)
        spline.points[spline.pointCount++] = {i * 600, (i % 2) * 600};
    add(spline);
    appendConvertedPolylines(fig, 1);
    ASSERT_EQ(fig.shapeCount, 2);
    const auto pieces = chain(2);
    ASSERT_GE(pieces.size(), 3u);
    EXPECT_EQ(pieces.front()->points[0], (Point{0, 0}));
    EXPECT_EQ(pieces.back()->points[pieces.back()->pointCount - 1], (Point{11 * 600, 600}));
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Shape& p = *pieces[k];
        EXPECT_EQ(p.kind, ShapeKind::Polyline);
        EXPECT_EQ(p.penType, PenType::Dotted);
        EXPECT_LE(p.pointCount, ConvertedPieceLimit);
        EXPECT_GE(p.pointCount, 2);
        if (k + 1 < pieces.size()) {
            // Every piece but the last is filled to the limit.
            EXPECT_EQ(p.pointCount, ConvertedPieceLimit);
        }
        if (k > 0) {
            // Each piece starts on the point where the previous one ended, so the pieces join
            // without a gap.
            EXPECT_EQ(p.points[0], pieces[k - 1]->points[pieces[k - 1]->pointCount - 1]);
        }
        EXPECT_EQ(p.points[99], p.points[p.pointCount - 1]);
        EXPECT_EQ(p.areaMin, bounds(p).first) << k;
        EXPECT_EQ(p.areaMax, bounds(p).second) << k;
    }
}

TEST_F(ConversionTest, ConvertedMembersOfAPackArePackedTogether) {
    Shape head = makeShape(ShapeKind::Rectangle, {{0, 0}, {100, 100}});
    Shape* circle =
        new Shape(makeShape(ShapeKind::Circle, {{500, 500}, {600, 500}, {600, 500}, {600, 500}}));
    // A line is not one of the converted kinds, so it is dropped from the result.
    Shape* line = new Shape(makeShape(ShapeKind::Line, {{0, 0}, {100, 0}})); // not converted
    head.foreColorName = "Green";
    circle->foreColorName = "Red";
    head.next = circle;
    circle->next = line;
    add(head);
    // The text entry becomes entry 2 and is later used to check that text is not converted.
    Shape text = makeShape(ShapeKind::Text, {{0, -100}, {0, 0}, {2, 0}, {0, 0}});
    text.text = "x";
    add(text);

    EXPECT_TRUE(appendConvertedPolylines(fig, 1));
    ASSERT_EQ(fig.shapeCount, 3);
    const auto members = chain(3);
    // The head's box and the circle are converted; the line is dropped.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->pointCount, 5);
    EXPECT_EQ(members[1]->points[0], (Point{600, 500}));
    EXPECT_EQ(members[1]->foreColorName, "Green"); // the colours of the pack's first shape
    // The head covers the whole pack, as after every packing, and is the selection.
    EXPECT_EQ(members[0]->areaMin, (Point{0, 0}));
    EXPECT_EQ(members[0]->areaMax, members[1]->areaMax);
    EXPECT_GE(members[1]->areaMax.x, 600);
    EXPECT_TRUE(fig.selection.contains(3));
    EXPECT_EQ(fig.selection.size(), 1);

    for (int n : {2, 0, -1, 9})
        EXPECT_FALSE(appendConvertedPolylines(fig, n)); // a string, and no shape
    EXPECT_EQ(fig.shapeCount, 3);
}

TEST_F(ConversionTest, GraphsTakeTheirPathsFromTheCaller) {
    Shape graph = makeShape(ShapeKind::Function, {{0, 0}, {100, 100}});
    // A function shape with an empty text yields no paths, whatever the callback returns.
    EXPECT_TRUE(polylinePaths(graph, [](const Shape&) {
                    return std::vector<PointList>{{{0, 0}, {5, 5}}};
                }).empty()); // no definition, no graph

    graph.text = "x";
    // When the callback is empty, there are no paths either.
    EXPECT_TRUE(polylinePaths(graph, {}).empty());
    // Each path of two points or more becomes an entry of its own until they are packed.
    add(graph);
    auto paths = [](const Shape&) {
        return std::vector<PointList>{{{0, 0}, {5, 5}}, {{7, 7}}, {{10, 0}, {20, 0}, {20, 9}}};
    };
    // The one-point path is dropped, so two of the three paths remain.
    EXPECT_EQ(polylinePaths(graph, paths).size(), 2u);
    EXPECT_TRUE(appendConvertedPolylines(fig, 1, paths));
    ASSERT_EQ(fig.shapeCount, 2);
    const auto members = chain(2);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->pointCount, 2);
    EXPECT_EQ(members[1]->pointCount, 3);
    EXPECT_EQ(members[1]->points[2], (Point{20, 9}));
}

} // namespace
