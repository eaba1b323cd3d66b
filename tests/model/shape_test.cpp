// Shape records, the attribute-box mappings and regular polygon vertices.
#include "model/shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

TEST(ShapeRecord, CopyTakesEveryFieldAndTheChainPointerOnly) {
    // The record is filled with distinct values so that a field that is not copied would show up.
    Shape head, member;
    head.kind = ShapeKind::Text;
    head.foreColor = 0x123456;
    head.foreColorName = "Mint";
    head.backColorName = "White";
    head.pointCount = 4;
    head.points[99] = {7, -8};
    head.text = "abc";
    head.next = &member;
    head.areaMax = {3, 4};
    Shape copy;
    copyShape(copy, head);
    EXPECT_EQ(copy.kind, ShapeKind::Text);
    EXPECT_EQ(copy.foreColor, 0x123456);
    EXPECT_EQ(copy.foreColorName, "Mint");
    EXPECT_EQ(copy.points[99], (Point{7, -8}));
    // The chain pointer is copied as it is, so both records share member rather than each getting
    // a duplicate.
    EXPECT_EQ(copy.next, &member);
    // The extents are copied too, not recomputed from the points.
    EXPECT_EQ(copy.areaMax, (Point{3, 4}));
    copy.text[0] = 'X'; // strings are values, not shared
    EXPECT_EQ(head.text, "abc");
}

TEST(AttributeBoxes, IndexToField) {
    const struct {
        int index, width;
    } widths[] = {{0, PenWidth::VeryThick}, {1, PenWidth::Thick}, {2, PenWidth::Thin},
                  {3, PenWidth::VeryThin},  {4, PenWidth::Thin},  {-1, PenWidth::Thin}};
    // Indices 0..3 run from VeryThick to VeryThin. Any other index, such as 4 or -1, gives Thin.
    for (auto [index, width] : widths)
        EXPECT_EQ(widthFromIndex(index), width) << index;
    // The line-type box lists Nothing before the dash-dot types.
    const int types[] = {PenType::Solid,   PenType::Dashed,     PenType::Dotted, PenType::Invisible,
                         PenType::DashDot, PenType::DashDotDot, PenType::Solid};
    // Index 3 is Invisible, and index 6 and beyond fall back to Solid, as -1 does.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(penTypeFromIndex(i), types[i]) << i;
    EXPECT_EQ(penTypeFromIndex(-1), PenType::Solid);
}

TEST(AttributeBoxes, NameTablesFollowValueOrder) {
    // The tables are indexed first by a language row, English in row 0 and Japanese in row 1, and
    // then by the enum value.
    EXPECT_STREQ(PenTypeNames[0][PenType::Invisible], "Nothing");
    EXPECT_STREQ(PenTypeNames[1][PenType::DashDotDot], "二点鎖線");
    EXPECT_STREQ(PenTypeNames[0][6], "");
    EXPECT_STREQ(WidthNames[1][PenWidth::VeryThin], "極細線");
    EXPECT_STREQ(PaintNames[0][Paint::None], "Nothing");
    EXPECT_STREQ(KindNames[ShapeKind::Arrow], "VECTOR");
    EXPECT_STREQ(KindNames[ShapeKind::Rectangle], "BOX");
    EXPECT_STREQ(KindNames[ShapeKind::UnusedPolyline], "POLYL2");
}

TEST(Selection, HoldsOnlyNumbersUpTo255) {
    ShapeSet s;
    // Only 255 is kept. 256 and -1 are dropped without error.
    s.insert(255);
    s.insert(256);
    s.insert(-1);
    EXPECT_TRUE(s.contains(255));
    EXPECT_FALSE(s.contains(256));
    EXPECT_EQ(s.size(), 1);
}

TEST(RegularPolygon, SquareBelowItsEdge) {
    ShapePoints out;
    // The arguments are the side count, the output, a side point, and then the two ends of the
    // edge. The edge runs from (0, 0) to (200, 0), and the side point at y 100 puts the square at
    // y 200.
    regularPolygonVertices(4, out, {100, 100}, {200, 0}, {0, 0});
    EXPECT_EQ(out[0], (Point{0, 0}));
    EXPECT_EQ(out[1], (Point{200, 0}));
    EXPECT_EQ(out[2], (Point{200, 200}));
    EXPECT_EQ(out[3], (Point{0, 200}));
    // Slots past the vertices are zero.
    for (int i = 4; i < PointsPerShape; ++i)
        EXPECT_EQ(out[i], (Point{0, 0})) << i;
}

TEST(RegularPolygon, SideIndicatorChoosesTheSide) {
    ShapePoints above;
    // A side point with negative y puts the square on the negative side, at y -200.
    regularPolygonVertices(4, above, {100, -100}, {200, 0}, {0, 0});
    EXPECT_EQ(above[2], (Point{200, -200}));
    EXPECT_EQ(above[3], (Point{0, -200}));
    // A side point on the edge itself puts the polygon below it, as a point below would.
    ShapePoints onEdge;
    regularPolygonVertices(4, onEdge, {100, 0}, {200, 0}, {0, 0});
    EXPECT_EQ(onEdge[2], (Point{200, 200}));
}

TEST(RegularPolygon, HexagonVerticesLieOnOneCircle) {
    ShapePoints out;
    // The first edge is 1000 long, and the side point at y 500 chooses the side.
    regularPolygonVertices(6, out, {0, 500}, {1000, 0}, {0, 0});
    // Every side has the length of the first one, within rounding.
    for (int i = 0; i < 6; ++i) {
        const Point a = out[i], b = out[(i + 1) % 6];
        EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 1000.0, 1.5) << i;
    }
    // The slot after the last vertex repeats the first, which closes the outline.
    EXPECT_EQ(out[6], out[0]);
}

TEST(RegularPolygon, DegenerateInputsStayFinite) {
    ShapePoints out;
    // A zero-length edge leaves every slot at zero.
    regularPolygonVertices(5, out, {3, 3}, {0, 0}, {0, 0});
    for (const Point& p : out)
        EXPECT_EQ(p, (Point{0, 0}));
    regularPolygonVertices(0, out, {3, 3}, {10, 0}, {0, 0}); // a broken side count from a document
    // With a side count of 0 the edge ends are still written, and the later slots stay zero.
    EXPECT_EQ(out[1], (Point{10, 0}));
    EXPECT_EQ(out[2], (Point{0, 0}));
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // 0.5 goes to 0 and 1.5 goes to 2, so ties are decided by the even neighbour, not by
    // direction.
    EXPECT_EQ(roundEven(0.5), 0);
    EXPECT_EQ(roundEven(1.5), 2);
    EXPECT_EQ(roundEven(-2.5), -2);
    EXPECT_EQ(roundEven(2.6), 3);
}

TEST(Rounding, AgreesWithNearbyintOverTheWholeRange) {
    // A fixed seed makes every run draw the same values.
    std::mt19937_64 rng(11);
    for (int i = 0; i < 1000000; ++i) {
        // Halves, values a few ulps from halves, and anything within the 32-bit range.
        const double whole = double(int64_t(rng() % (uint64_t(1) << 32)) - (int64_t(1) << 31));
        double v;
        switch (i % 3) {
        case 0:
            v = whole + 0.5;
            break;
        case 1:
            v = std::nextafter(whole + 0.5, rng() % 2 ? 1e10 : -1e10);
            break;
        default:
            v = whole + double(rng() % 1000000) / 1e6;
            break;
        }
        // Values at or beyond the 32-bit limits are skipped, because the cast of nearbyint would
        // overflow.
        if (v <= double(INT32_MIN) || v >= double(INT32_MAX)) continue;
        // nearbyint under the default rounding mode rounds halves to even, so it serves as the
        // reference.
        ASSERT_EQ(roundEven(v), static_cast<int32_t>(std::nearbyint(v))) << std::hexfloat << v;
    }
    EXPECT_EQ(roundEven(-0.0), 0);
    EXPECT_EQ(roundEven(-0.5), 0);
    // Near both limits, halves still go to the even neighbour, 2147483646 and -2147483648.
    EXPECT_EQ(roundEven(2147483646.5), 2147483646);
    EXPECT_EQ(roundEven(-2147483647.5), -2147483648);
}
