// Shape records, the attribute-box mappings and regular polygon vertices.
#include "model/shape.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ShapeRecord, CopyTakesEveryFieldAndTheChainPointerOnly) {
    TTShape head, member;
    head.Kind = dtStr;
    head.Fcolor = 0x123456;
    head.Fcolorname = "Mint";
    head.Bcolorname = "White";
    head.PtCount = 4;
    head.Pts[99] = {7, -8};
    head.Str = "abc";
    head.Next = &member;
    head.AreaMax = {3, 4};
    TTShape copy;
    CopyShape(copy, head);
    EXPECT_EQ(copy.Kind, dtStr);
    EXPECT_EQ(copy.Fcolor, 0x123456);
    EXPECT_EQ(copy.Fcolorname, "Mint");
    EXPECT_EQ(copy.Pts[99], (TPoint{7, -8}));
    EXPECT_EQ(copy.Next, &member);
    EXPECT_EQ(copy.AreaMax, (TPoint{3, 4}));
    copy.Str[0] = 'X'; // strings are values, not shared
    EXPECT_EQ(head.Str, "abc");
}

TEST(AttributeBoxes, IndexToField) {
    const struct { int index, width; } widths[] = {
        {0, pwFUTO}, {1, pwCHUU}, {2, pwHOSO}, {3, pwGOKUHOSO}, {4, pwHOSO}, {-1, pwHOSO}};
    for (auto [index, width] : widths) EXPECT_EQ(WidthFromIndex(index), width) << index;
    // The line-type box lists Nothing before the dash-dot types.
    const int types[] = {psSolid, psDash, psDot, psClear, psDashDot, psDashDotDot, psSolid};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(PenTypeFromIndex(i), types[i]) << i;
    EXPECT_EQ(PenTypeFromIndex(-1), psSolid);
}

TEST(AttributeBoxes, NameTablesFollowValueOrder) {
    EXPECT_STREQ(PenTypeNames[0][psClear], "Nothing");
    EXPECT_STREQ(PenTypeNames[1][psDashDotDot], "二点鎖線");
    EXPECT_STREQ(PenTypeNames[0][6], "");
    EXPECT_STREQ(WidthNames[1][pwGOKUHOSO], "極細線");
    EXPECT_STREQ(PaintNames[0][NoPaint], "Nothing");
    EXPECT_STREQ(KindNames[dtArrow], "VECTOR");
    EXPECT_STREQ(KindNames[dtRectangle], "BOX");
    EXPECT_STREQ(KindNames[dtPolyline2], "POLYL2");
}

TEST(Selection, HoldsOnlyNumbersUpTo255) {
    TSelect s;
    s.insert(255);
    s.insert(256);
    s.insert(-1);
    EXPECT_TRUE(s.contains(255));
    EXPECT_FALSE(s.contains(256));
    EXPECT_EQ(s.size(), 1);
}

TEST(RegularPolygon, SquareBelowItsEdge) {
    TPtList out;
    setpoly(4, out, {100, 100}, {200, 0}, {0, 0});
    EXPECT_EQ(out[0], (TPoint{0, 0}));
    EXPECT_EQ(out[1], (TPoint{200, 0}));
    EXPECT_EQ(out[2], (TPoint{200, 200}));
    EXPECT_EQ(out[3], (TPoint{0, 200}));
    for (int i = 4; i < PointsPerShape; ++i) EXPECT_EQ(out[i], (TPoint{0, 0})) << i;
}

TEST(RegularPolygon, SideIndicatorChoosesTheSide) {
    TPtList above;
    setpoly(4, above, {100, -100}, {200, 0}, {0, 0});
    EXPECT_EQ(above[2], (TPoint{200, -200}));
    EXPECT_EQ(above[3], (TPoint{0, -200}));
    // A side point on the edge itself puts the polygon below it, as a point below would.
    TPtList onEdge;
    setpoly(4, onEdge, {100, 0}, {200, 0}, {0, 0});
    EXPECT_EQ(onEdge[2], (TPoint{200, 200}));
}

TEST(RegularPolygon, HexagonVerticesLieOnOneCircle) {
    TPtList out;
    setpoly(6, out, {0, 500}, {1000, 0}, {0, 0});
    // Every side has the length of the first one, within rounding.
    for (int i = 0; i < 6; ++i) {
        const TPoint a = out[i], b = out[(i + 1) % 6];
        EXPECT_NEAR(std::hypot(a.X - b.X, a.Y - b.Y), 1000.0, 1.5) << i;
    }
    EXPECT_EQ(out[6], out[0]);
}

TEST(RegularPolygon, DegenerateInputsStayFinite) {
    TPtList out;
    setpoly(5, out, {3, 3}, {0, 0}, {0, 0});
    for (const TPoint& p : out) EXPECT_EQ(p, (TPoint{0, 0}));
    setpoly(0, out, {3, 3}, {10, 0}, {0, 0}); // a broken side count from a document
    EXPECT_EQ(out[1], (TPoint{10, 0}));
    EXPECT_EQ(out[2], (TPoint{0, 0}));
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundEven(0.5), 0);
    EXPECT_EQ(RoundEven(1.5), 2);
    EXPECT_EQ(RoundEven(-2.5), -2);
    EXPECT_EQ(RoundEven(2.6), 3);
}
