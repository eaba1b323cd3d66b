// Converting boxes, circles, ellipses and splines into polylines: appended to
// the list, packed into one entry, in figure units, with their extents.
#include "model/polyline_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

TTShape makeShape(TDrawingTool kind, std::initializer_list<TPoint> points, int width = pwHOSO,
                  int type = psSolid, int paint = NoPaint) {
    TTShape s;
    s.Kind = kind;
    s.Fcolorname = "Black";
    s.Bcolorname = "White";
    s.PenWidth = static_cast<TPenWidth>(width);
    s.PenType = static_cast<uint8_t>(type);
    s.Paint = static_cast<uint8_t>(paint);
    for (TPoint p : points)
        s.Pts[s.PtCount++] = p;
    return s;
}

class ConversionTest : public ::testing::Test {
  protected:
    Figure fig;

    void add(const TTShape& s) { ASSERT_TRUE(fig.insCS(fig.SLn + 1, s)); }

    // Members of entry i in chain order.
    std::vector<const TTShape*> chain(int i) {
        std::vector<const TTShape*> out;
        for (const TTShape* s = fig.GSList(i); s != nullptr; s = s->Next)
            out.push_back(s);
        return out;
    }

    // The bounds of a shape's points, which the extents of a polyline must equal.
    static std::pair<TPoint, TPoint> bounds(const TTShape& s) {
        TPoint lo = s.Pts[0], hi = s.Pts[0];
        for (int i = 1; i < s.PtCount; ++i) {
            lo = {std::min(lo.X, s.Pts[i].X), std::min(lo.Y, s.Pts[i].Y)};
            hi = {std::max(hi.X, s.Pts[i].X), std::max(hi.Y, s.Pts[i].Y)};
        }
        return {lo, hi};
    }
};

TEST_F(ConversionTest, BoxBecomesOnePolylineInThePackColours) {
    TTShape box = makeShape(dtRectangle, {{100, 100}, {300, 200}}, pwCHUU, psDash, PaintLight);
    box.Fcolorname = "Red";
    box.Fcolor = 0x0000FF;
    box.Bcolorname = "Blue";
    box.Bcolor = 0xFF0000;
    box.Str = "kept";
    add(box);

    EXPECT_TRUE(appendConvertedPolylines(fig, 1));
    ASSERT_EQ(fig.SLn, 2);
    EXPECT_EQ(fig.GSList(1)->Kind, dtRectangle); // the source stays; the command replaces it
    const TTShape& p = *fig.GSList(2);
    EXPECT_EQ(p.Kind, dtPolyline);
    ASSERT_EQ(p.PtCount, 5);
    const TPoint expected[] = {{100, 100}, {100, 200}, {300, 200}, {300, 100}, {100, 100}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.Pts[i], expected[i]) << i;
    EXPECT_EQ(p.Pts[99], (TPoint{100, 100}));
    EXPECT_EQ(p.PenWidth, pwCHUU);
    EXPECT_EQ(p.PenType, psDash);
    EXPECT_EQ(p.Paint, PaintLight);
    EXPECT_EQ(p.Fcolorname, "Red");
    EXPECT_EQ(p.Fcolor, 0x0000FF);
    EXPECT_EQ(p.Bcolorname, "Blue");
    EXPECT_EQ(p.Bcolor, 0xFF0000);
    EXPECT_TRUE(p.Str.empty());
    EXPECT_EQ(p.Next, nullptr);
    EXPECT_EQ(p.AreaMin, (TPoint{100, 100}));
    EXPECT_EQ(p.AreaMax, (TPoint{300, 200}));
}

TEST_F(ConversionTest, FullCircleRunsRoundToItsStart) {
    add(makeShape(dtCircle, {{400, 400}, {500, 400}, {500, 400}, {500, 400}}));
    appendConvertedPolylines(fig, 1);
    ASSERT_EQ(fig.SLn, 2);
    const TTShape& p = *fig.GSList(2);
    EXPECT_GE(p.PtCount, 40);
    EXPECT_LE(p.PtCount, 52);
    EXPECT_EQ(p.Pts[0], (TPoint{500, 400}));
    EXPECT_EQ(p.Pts[p.PtCount - 1], (TPoint{500, 400}));
    for (int i = 0; i < p.PtCount; ++i)
        EXPECT_NEAR(std::hypot(p.Pts[i].X - 400, p.Pts[i].Y - 400), 100, 1.0) << i;
    EXPECT_EQ(p.AreaMin, bounds(p).first);
    EXPECT_EQ(p.AreaMax, bounds(p).second);
}

TEST_F(ConversionTest, EllipseArcRunsFromItsStartToItsEnd) {
    add(makeShape(dtEllipse, {{400, 400}, {600, 500}, {600, 400}, {400, 300}}));
    add(makeShape(dtEllipse, {{400, 400}, {600, 400}, {600, 400}, {600, 400}})); // flat
    EXPECT_FALSE(appendConvertedPolylines(fig, 2));
    EXPECT_EQ(fig.SLn, 2); // nothing from a flat ellipse
    appendConvertedPolylines(fig, 1);
    ASSERT_EQ(fig.SLn, 3);
    const TTShape& p = *fig.GSList(3);
    EXPECT_EQ(p.Pts[0], (TPoint{400, 300}));
    EXPECT_EQ(p.Pts[p.PtCount - 1], (TPoint{600, 400}));
    for (int i = 0; i < p.PtCount; ++i) {
        const double u = (p.Pts[i].X - 400) / 200.0, v = (p.Pts[i].Y - 400) / 100.0;
        EXPECT_NEAR(u * u + v * v, 1, 0.02) << i;
        EXPECT_GE(p.Pts[i].X, 400); // the quarter from 12 to 3 o'clock
        EXPECT_LE(p.Pts[i].Y, 400);
    }
}

TEST_F(ConversionTest, LongSplineBecomesOneEntryOfChainedPieces) {
    TTShape spline = makeShape(dtSpline, {}, pwFUTO, psDot);
    for (int i = 0; i < 12; ++i)
        spline.Pts[spline.PtCount++] = {i * 600, (i % 2) * 600};
    add(spline);
    appendConvertedPolylines(fig, 1);
    ASSERT_EQ(fig.SLn, 2);
    const auto pieces = chain(2);
    ASSERT_GE(pieces.size(), 3u);
    EXPECT_EQ(pieces.front()->Pts[0], (TPoint{0, 0}));
    EXPECT_EQ(pieces.back()->Pts[pieces.back()->PtCount - 1], (TPoint{11 * 600, 600}));
    for (size_t k = 0; k < pieces.size(); ++k) {
        const TTShape& p = *pieces[k];
        EXPECT_EQ(p.Kind, dtPolyline);
        EXPECT_EQ(p.PenType, psDot);
        EXPECT_LE(p.PtCount, ConvertedPieceLimit);
        EXPECT_GE(p.PtCount, 2);
        if (k + 1 < pieces.size()) {
            EXPECT_EQ(p.PtCount, ConvertedPieceLimit);
        }
        if (k > 0) {
            EXPECT_EQ(p.Pts[0], pieces[k - 1]->Pts[pieces[k - 1]->PtCount - 1]);
        }
        EXPECT_EQ(p.Pts[99], p.Pts[p.PtCount - 1]);
        EXPECT_EQ(p.AreaMin, bounds(p).first) << k;
        EXPECT_EQ(p.AreaMax, bounds(p).second) << k;
    }
}

TEST_F(ConversionTest, ConvertedMembersOfAPackArePackedTogether) {
    TTShape head = makeShape(dtRectangle, {{0, 0}, {100, 100}});
    TTShape* circle =
        new TTShape(makeShape(dtCircle, {{500, 500}, {600, 500}, {600, 500}, {600, 500}}));
    TTShape* line = new TTShape(makeShape(dtLine, {{0, 0}, {100, 0}})); // not converted
    head.Fcolorname = "Green";
    circle->Fcolorname = "Red";
    head.Next = circle;
    circle->Next = line;
    add(head);
    TTShape text = makeShape(dtStr, {{0, -100}, {0, 0}, {2, 0}, {0, 0}});
    text.Str = "x";
    add(text);

    EXPECT_TRUE(appendConvertedPolylines(fig, 1));
    ASSERT_EQ(fig.SLn, 3);
    const auto members = chain(3);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->PtCount, 5);
    EXPECT_EQ(members[1]->Pts[0], (TPoint{600, 500}));
    EXPECT_EQ(members[1]->Fcolorname, "Green"); // the colours of the pack's first shape
    // The head covers the whole pack, as after every packing, and is the selection.
    EXPECT_EQ(members[0]->AreaMin, (TPoint{0, 0}));
    EXPECT_EQ(members[0]->AreaMax, members[1]->AreaMax);
    EXPECT_GE(members[1]->AreaMax.X, 600);
    EXPECT_TRUE(fig.ssel.contains(3));
    EXPECT_EQ(fig.ssel.size(), 1);

    for (int n : {2, 0, -1, 9})
        EXPECT_FALSE(appendConvertedPolylines(fig, n)); // a string, and no shape
    EXPECT_EQ(fig.SLn, 3);
}

TEST_F(ConversionTest, GraphsTakeTheirPathsFromTheCaller) {
    TTShape graph = makeShape(dtFunc, {{0, 0}, {100, 100}});
    EXPECT_TRUE(polylinePaths(graph, [](const TTShape&) {
                    return std::vector<TPArray>{{{0, 0}, {5, 5}}};
                }).empty()); // no definition, no graph

    graph.Str = "x";
    EXPECT_TRUE(polylinePaths(graph, {}).empty());
    // Each path of two points or more becomes an entry of its own until they are packed.
    add(graph);
    auto paths = [](const TTShape&) {
        return std::vector<TPArray>{{{0, 0}, {5, 5}}, {{7, 7}}, {{10, 0}, {20, 0}, {20, 9}}};
    };
    EXPECT_EQ(polylinePaths(graph, paths).size(), 2u);
    EXPECT_TRUE(appendConvertedPolylines(fig, 1, paths));
    ASSERT_EQ(fig.SLn, 2);
    const auto members = chain(2);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->PtCount, 2);
    EXPECT_EQ(members[1]->PtCount, 3);
    EXPECT_EQ(members[1]->Pts[2], (TPoint{20, 9}));
}

} // namespace
