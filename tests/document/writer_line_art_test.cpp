// The tpic specials of boxes, circles, ellipses, dots, polygons, lines, arrows,
// splines and graphs, and the dash patterns cut by DashPath.
#include "writer_fixture.h"

#include <cmath>

namespace {

const std::string Pn8 = "\\special{pn 8}%";
const std::string Fp = "\\special{fp}%";
const std::string Ip = "\\special{ip}%";

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<std::string> BoxCorners = {pa(100, 100), pa(300, 100), pa(300, 200), pa(100, 200),
                                             pa(100, 100)};

TEST_F(WriterTest, BoxOutlineJoinsTheFirstCornerOnlyWhenSolid) {
    const struct {
        int type;
        std::vector<std::string> ending;
    } cases[] = {
        {psSolid, {pa(300, 100), Fp}},
        {psDash, {"\\special{da 0.070}%"}},
        {psDot, {"\\special{dt 0.045}%"}},
        {psClear, {Ip}},
    };
    for (const auto& c : cases) {
        fig.clear_slist_dellist();
        EXPECT_EQ(texOf(makeShape(dtRectangle, {{100, 100}, {300, 200}}, pwHOSO, c.type)),
                  concat({{Pn8}, BoxCorners, c.ending}))
            << c.type;
    }
}

TEST_F(WriterTest, CornersGivenBottomRightFirstWriteTheSameOutlineFromThatCorner) {
    EXPECT_EQ(texOf(makeShape(dtRectangle, {{300, 200}, {100, 100}})),
              (std::vector<std::string>{Pn8, pa(300, 200), pa(100, 200), pa(100, 100), pa(300, 100),
                                        pa(300, 200), pa(100, 200), Fp}));
}

TEST_F(WriterTest, FilledBoxWithAndWithoutColour) {
    TTShape s = makeShape(dtRectangle, {{100, 100}, {300, 200}}, pwHOSO, psSolid, PaintDark);
    s.Fcolorname = "Red";
    s.Bcolorname = "Blue";
    const std::vector<std::string> outline = concat({{Pn8}, BoxCorners, {pa(300, 100), Fp}});
    auto fill = [&](const std::string& shade) {
        return concat({{"\\special{pn 0}%", shade}, BoxCorners, {Ip}});
    };

    add(s);
    EXPECT_EQ(tex(), concat({fill("\\special{sh 1.000}%"), outline}));

    fig.GSList(1)->Paint = PaintWhite;
    EXPECT_EQ(tex(), concat({fill("\\special{sh 0}%"), outline}));

    settings.COLORFLG = true; // white paint is a white group around "sh 1"
    EXPECT_EQ(tex(), concat({{"{\\color[named]{White}{%"},
                             fill("\\special{sh 1}%"),
                             {"}}%"},
                             {"{\\color[named]{Red}{%"},
                             outline,
                             {"}}%"}}));

    fig.GSList(1)->Paint = PaintLight;
    settings.XCOLORFLG = true;
    EXPECT_EQ(tex(), concat({{"{\\color{Blue}{%"},
                             fill("\\special{sh 0.300}%"),
                             {"}}%"},
                             {"{\\color{Red}{%"},
                             outline,
                             {"}}%"}}));
}

TEST_F(WriterTest, FullCircleArcAndEllipse) {
    const TPoint c{400, 400};
    EXPECT_EQ(
        texOf(makeShape(dtCircle, {c, {500, 400}, {500, 400}, {500, 400}})),
        (std::vector<std::string>{Pn8, "\\special{ar 400 400 100 100 0.0000000 6.2831853}%"}));

    // From 3 o'clock counterclockwise to 12 o'clock; tpic counts clockwise.
    fig.GSList(1)->Pts[3] = {400, 300};
    EXPECT_EQ(tex()[1], "\\special{ar 400 400 100 100 4.7123890 6.2831853}%");
    // The start is written first even when it is the larger angle.
    fig.GSList(1)->Pts[2] = {400, 300};
    fig.GSList(1)->Pts[3] = {500, 400};
    EXPECT_EQ(tex()[1], "\\special{ar 400 400 100 100 6.2831853 4.7123890}%");

    // The ellipse's directions are taken on its circle: (400, 300) is a quarter turn.
    *fig.GSList(1) = makeShape(dtEllipse, {c, {600, 500}, {600, 400}, {400, 300}});
    EXPECT_EQ(tex()[1], "\\special{ar 400 400 200 100 4.7123890 6.2831853}%");

    *fig.GSList(1) = makeShape(dtEllipse, {c, {600, 400}, {600, 400}, {600, 400}}); // ry = 0
    EXPECT_TRUE(tex().empty());
    EXPECT_EQ(document().size(), 7u); // its comment lines only
}

TEST_F(WriterTest, OnlyFullCirclesAreFilled) {
    TTShape s = makeShape(dtCircle, {{400, 400}, {500, 400}, {500, 400}, {500, 400}}, pwHOSO,
                          psSolid, PaintDark);
    const std::string ia = "\\special{ia 400 400 100 100 0.0000000 6.2831853}%";
    const std::string ar = "\\special{ar 400 400 100 100 0.0000000 6.2831853}%";
    add(s);
    EXPECT_EQ(tex(), (std::vector<std::string>{"\\special{sh 1.000}%", ia, Pn8, ar}));

    settings.COLORFLG = true;
    fig.GSList(1)->Paint = PaintWhite;
    EXPECT_EQ(tex(), (std::vector<std::string>{"{\\color[named]{White}{%", "\\special{pn 0}%",
                                               "\\special{sh 1}%", ia, "}}%",
                                               "{\\color[named]{Black}{%", Pn8, ar, "}}%"}));

    fig.GSList(1)->Pts[3] = {400, 300}; // an arc
    settings.COLORFLG = false;
    EXPECT_EQ(tex(), (std::vector<std::string>{
                         Pn8, "\\special{ar 400 400 100 100 4.7123890 6.2831853}%"}));

    fig.GSList(1)->PenType = psClear;
    EXPECT_EQ(tex()[1], "\\special{ia 400 400 100 100 4.7123890 6.2831853}%");
}

// Distance of a tpic point from the centre, in units.
double radiusOf(TPoint p, TPoint c) {
    return std::hypot(p.X - c.X, p.Y - c.Y);
}

TEST_F(WriterTest, DashedCircleIsCutIntoDashesThatCloseOverTheStart) {
    add(makeShape(dtCircle, {{400, 400}, {500, 400}, {500, 400}, {500, 400}}, pwHOSO, psDash));
    const auto lines = tex();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], Pn8);
    EXPECT_EQ(lines[1], Pn8);
    EXPECT_EQ(lines[2], pa(500, 400)); // the pattern starts at angle 0
    // A circumference of 0.628 in holds four periods of 0.1274 in: four dashes.
    EXPECT_EQ(countOf(lines, Fp), 4);
    for (TPoint p : paPoints(lines))
        EXPECT_NEAR(radiusOf(p, {400, 400}), 100, 1.0);
}

TEST_F(WriterTest, DashedArcEndsWithADashAtItsEnd) {
    add(makeShape(dtCircle, {{400, 400}, {500, 400}, {500, 400}, {400, 300}}, pwHOSO, psDot));
    const auto points = paPoints(tex());
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front(), (TPoint{400, 300}));
    EXPECT_EQ(points.back(), (TPoint{500, 400}));
}

TEST_F(WriterTest, DotRadiusFollowsThePenWidth) {
    const int radius[] = {16, 10, 8, 3}; // VeryThick, Thick, Thin, VeryThin
    for (int w = pwFUTO; w <= pwGOKUHOSO; ++w) {
        fig.clear_slist_dellist();
        const std::string r = std::to_string(radius[w]);
        EXPECT_EQ(texOf(makeShape(dtDot, {{300, 200}, {500, 200}}, w)),
                  (std::vector<std::string>{
                      "\\special{pn 4}%", "\\special{sh 1}%",
                      "\\special{ar 300 200 " + r + " " + r + " 0 6.2831853}%", "\\special{sh 1}%",
                      "\\special{ar 500 200 " + r + " " + r + " 0 6.2831853}%"}))
            << w;
    }
}

TEST_F(WriterTest, PolygonJoinsItsFirstCornerAndFillsWhenClosed) {
    const std::vector<std::string> square = {pa(0, 0), pa(200, 0), pa(200, 200), pa(0, 200),
                                             pa(0, 0)};
    add(makeShape(dtPolygon, {{0, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 0}}, pwHOSO, psSolid,
                  PaintLight));
    EXPECT_EQ(tex(), concat({{"\\special{pn 0}%", "\\special{sh 0.300}%"},
                             square,
                             {Ip, Pn8},
                             square,
                             {pa(200, 0), Fp}}));

    // A polyline is not joined, and an open one is not filled.
    fig.GSList(1)->Kind = dtPolyline;
    fig.GSList(1)->PtCount = 4;
    EXPECT_EQ(tex(),
              (std::vector<std::string>{Pn8, pa(0, 0), pa(200, 0), pa(200, 200), pa(0, 200), Fp}));
}

TEST_F(WriterTest, PolylineDropsCollinearPoints) {
    add(makeShape(dtPolyline, {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 100}, {300, 50}}));
    EXPECT_EQ(tex(), (std::vector<std::string>{Pn8, pa(0, 0), pa(300, 0), pa(300, 50), Fp}));
}

TEST_F(WriterTest, RegularPolygonIsWrittenAsItsPolygonAndStaysRegular) {
    const TTShape polyn = makeShape(dtPolyn, {{0, 0}, {200, 0}, {100, 100}, {4, 0}});
    add(polyn);
    const auto lines = document();
    EXPECT_EQ(lines[3], "% POLYN 2 0 3 0 Black White  ");
    EXPECT_EQ(lines[4], "% 4 0 0 200 0 100 100 4 0");
    EXPECT_EQ(tex(), (std::vector<std::string>{Pn8, pa(0, 0), pa(200, 0), pa(200, 200), pa(0, 200),
                                               pa(0, 0), pa(200, 0), Fp}));
    const TTShape& kept = *fig.GSList(1);
    EXPECT_EQ(kept.Kind, dtPolyn);
    EXPECT_EQ(kept.PtCount, 4);
    EXPECT_EQ(kept.Pts, polyn.Pts);

    fig.GSList(1)->Pts[3] = {0, 0}; // no side count: nothing to draw, nothing to divide by
    EXPECT_TRUE(tex().empty());
}

TEST_F(WriterTest, LineSegmentsAndTheOddLastPoint) {
    EXPECT_EQ(
        texOf(
            makeShape(dtLine, {{0, 0}, {100, 0}, {0, 100}, {100, 100}, {50, 50}}, pwCHUU, psDash)),
        (std::vector<std::string>{"\\special{pn 13}%", pa(0, 0), pa(100, 0), "\\special{da 0.070}%",
                                  pa(0, 100), pa(100, 100), "\\special{da 0.070}%"}));
}

TEST_F(WriterTest, EverySegmentOfAVectorGetsAHeadUnlessItHasNoLength) {
    add(makeShape(dtArrow, {{100, 400}, {400, 400}}));
    EXPECT_EQ(tex(), (std::vector<std::string>{Pn8, pa(100, 400), pa(400, 400), Fp,
                                               "\\special{sh 1}%", pa(400, 400), pa(333, 380),
                                               pa(347, 400), pa(333, 420), pa(400, 400), Fp}));

    *fig.GSList(1) = makeShape(
        dtArrow,
        {{0, 0}, {300, 0}, {0, 100}, {0, 400}, {500, 0}, {500, 300}, {600, 600}, {600, 600}});
    const auto lines = tex();
    EXPECT_EQ(countOf(lines, "\\special{sh 1}%"), 3);
    // The head of the vertical segment points down: its barbs lie above the tip.
    const auto points = paPoints(lines);
    EXPECT_EQ(points[9], (TPoint{0, 400}));
    EXPECT_EQ(points[10], (TPoint{20, 333}));
    EXPECT_EQ(points[11], (TPoint{0, 347}));
    EXPECT_EQ(points[12], (TPoint{-20, 333}));
    EXPECT_EQ(lines.back(), Fp);
    EXPECT_EQ(lines[lines.size() - 2], pa(600, 600)); // zero length: the segment, no head
}

TEST_F(WriterTest, WinDviProGetsTheLastDotOfDottedLines) {
    add(makeShape(dtLine, {{100, 100}, {500, 100}}, pwHOSO, psDot));
    const std::vector<std::string> plain = {Pn8, pa(100, 100), pa(500, 100),
                                            "\\special{dt 0.045}%"};
    EXPECT_EQ(tex(), plain);
    settings.WINDVIPRO = true;
    EXPECT_EQ(tex(), concat({plain, {pa(500, 100), pa(499, 100), "\\special{dt 0.045}%"}}));
    fig.GSList(1)->Kind = dtArrow; // only plain lines
    EXPECT_EQ(countOf(tex(), "\\special{dt 0.045}%"), 1);
}

TEST_F(WriterTest, DashDotLinesAreCutInTpicUnits) {
    settings.GRIDLENGTH = 1; // 1000 units are 984 tpic units
    add(makeShape(dtLine, {{0, 0}, {1000, 0}}, pwHOSO, psDashDot));
    const auto lines = tex();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{Pn8, Pn8, pa(0, 0), pa(63, 0), Fp}));
    // The next piece is the dot: as long as the pen is wide, after a gap of half
    // the dot gap plus a pen width.
    const auto points = paPoints(lines);
    EXPECT_NEAR(points[2].X, 94, 1);
    EXPECT_NEAR(points[3].X - points[2].X, 8, 1);
    for (TPoint p : points)
        EXPECT_LE(p.X, 984);
    EXPECT_EQ(points.back(), (TPoint{984, 0}));
}

// The dots of a dotted polyline: the first and last point of each piece.
std::vector<std::pair<TPoint, TPoint>> dots(const std::vector<std::string>& lines) {
    const auto points = paPoints(lines);
    std::vector<std::pair<TPoint, TPoint>> out;
    for (size_t i = 0; i + 1 < points.size(); i += 2)
        out.push_back({points[i], points[i + 1]});
    return out;
}

TEST_F(WriterTest, DottedPolylineFitsWholeDotsFromEndToEnd) {
    const struct {
        int gap; // DotGap in 1/1000 inch
        int length;
    } cases[] = {{45, 450},
                 {45, 1000},
                 {45, 333},
                 {45, 90},
                 {45, 20},
                 // whole multiples whose quotient comes out just below the integer in doubles
                 {50, 150},
                 {25, 300}};
    for (const auto& [gap, length] : cases) {
        fig.clear_slist_dellist();
        settings.DotGap = gap / 1000.0;
        const auto lines =
            texOf(makeShape(dtPolyline, {{100, 100}, {100 + length, 100}}, pwHOSO, psDot));
        const auto found = dots(lines);
        const size_t expected = static_cast<size_t>(length / gap) + 1; // trunc(L / DotGap) + 1
        ASSERT_EQ(found.size(), expected) << length;
        EXPECT_EQ(countOf(lines, Fp), static_cast<int>(expected));
        EXPECT_EQ(found.front().first, (TPoint{100, 100}));
        EXPECT_EQ(found.back().second, (TPoint{100 + length, 100}));
    }
}

TEST_F(WriterTest, DashesRunOnIntoAPackMemberThatStartsWhereThePathEnds) {
    add(makeShape(dtPolyline, {{0, 0}, {1000, 0}}, pwHOSO, psDash));
    // The lines of the first member: up to the pen line of the next one.
    auto firstMember = [this] {
        const auto lines = tex();
        return std::vector<std::string>(lines.begin(),
                                        std::find(lines.begin() + 2, lines.end(), Pn8));
    };
    // Alone, the path begins and ends with a dash: eight dashes over 1 in.
    EXPECT_EQ(countOf(firstMember(), Fp), 8);
    EXPECT_EQ(paPoints(firstMember()).back(), (TPoint{1000, 0}));

    // Joined, it ends with a gap: seven whole periods; the member goes on from there.
    fig.GSList(1)->Next = new TTShape(makeShape(dtPolyline, {{1000, 0}, {1000, 1000}}));
    EXPECT_EQ(countOf(firstMember(), Fp), 7);
    EXPECT_LT(paPoints(firstMember()).back().X, 1000 - 50);

    // A member that starts farther away than one gap does not continue the pattern.
    fig.GSList(1)->Next->Pts[0] = {1100, 0};
    EXPECT_EQ(countOf(firstMember(), Fp), 8);
}

TEST_F(WriterTest, PatternsWithoutAPeriodAreWrittenSolid) {
    const struct {
        const char* what;
        int type;
        double dash, gap;
        int thin;
    } cases[] = {
        {"dash length 0", psDash, 0, 0.045, 8},
        {"negative dash length", psDash, -0.07, 0.045, 8},
        {"dot gap and pen 0", psDot, 0.07, 0, 0},
        {"dash-dot of nothing", psDashDot, 0, 0, 0},
        {"dash-dot-dot, negative gap", psDashDotDot, 0.07, -1, 8},
        {"not a number", psDash, std::nan(""), 0.045, 8},
    };
    for (const auto& c : cases) {
        fig.clear_slist_dellist();
        settings.DashLength = c.dash;
        settings.DotGap = c.gap;
        settings.Thin = c.thin;
        const std::string pn = "\\special{pn " + std::to_string(c.thin) + "}%";
        EXPECT_EQ(texOf(makeShape(dtPolyline, {{0, 0}, {1000, 0}}, pwHOSO, c.type)),
                  (std::vector<std::string>{pn, pn, pa(0, 0), pa(1000, 0), Fp}))
            << c.what;
        // Circles sample and dash the same way: they must end too.
        *fig.GSList(1) = makeShape(dtCircle, {{0, 0}, {100, 0}, {0, 0}, {0, 0}}, pwHOSO, c.type);
        EXPECT_EQ(tex().back(), Fp) << c.what;
    }
}

TEST_F(WriterTest, PathsWithMoreDashesThanAnyPaperAreWrittenSolid) {
    const std::string pn = "\\special{pn 8}%";
    // Two thousand inches of dash-dot line: some 30000 dashes.
    EXPECT_EQ(texOf(makeShape(dtLine, {{0, 0}, {2000000, 0}}, pwHOSO, psDashDot)),
              (std::vector<std::string>{pn, pn, pa(0, 0), pa(2000000, 0), Fp}));
    // Two hundred inches still take their dashes.
    fig.clear_slist_dellist();
    EXPECT_GT(countOf(texOf(makeShape(dtLine, {{0, 0}, {200000, 0}}, pwHOSO, psDashDot)), Fp),
              3000);

    // A dotted circle a thousand inches round is drawn as a solid arc, not sampled.
    fig.clear_slist_dellist();
    EXPECT_EQ(
        texOf(makeShape(dtCircle, {{0, 0}, {1000000, 0}, {0, 0}, {0, 0}}, pwHOSO, psDot)),
        (std::vector<std::string>{pn, "\\special{ar 0 0 1000000 1000000 0.0000000 6.2831853}%"}));

    // A dashed spline of a million units: solid, and its curve takes a bounded number of points.
    fig.clear_slist_dellist();
    const std::vector<std::string> spline = texOf(makeShape(
        dtSpline, {{-1000000, 0}, {0, 1000000}, {1000000, 0}, {0, -1000000}}, pwHOSO, psDash));
    EXPECT_EQ(spline.back(), Fp);
    EXPECT_EQ(countOf(spline, Fp), 1);
    EXPECT_LE(paPoints(spline).size(), 20000u);
}

TEST_F(WriterTest, ZeroRadiusAndZeroLengthPatternedPathsEnd) {
    add(makeShape(dtCircle, {{400, 400}, {400, 400}, {400, 400}, {400, 400}}, pwHOSO, psDot));
    add(makeShape(dtPolyline, {{5, 5}, {5, 5}, {5, 5}}, pwHOSO, psDash));
    add(makeShape(dtLine, {{7, 7}, {7, 7}}, pwHOSO, psDashDotDot));
    const auto points = paPoints(tex());
    ASSERT_FALSE(points.empty());
    for (TPoint p : points)
        EXPECT_TRUE(p == (TPoint{400, 400}) || p == (TPoint{5, 5}) || p == (TPoint{7, 7}));
}

TEST_F(WriterTest, ClosedSplineIsShadedBeforeThePenAndOutlinedAfter) {
    add(makeShape(dtSpline, {{0, 0}, {400, 0}, {400, 400}, {0, 0}}, pwHOSO, psSolid, PaintLight));
    const auto lines = tex();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "\\special{sh 0.300}%");
    EXPECT_EQ(lines[1], "\\special{pn 0}%");
    const auto fillEnd = std::find(lines.begin(), lines.end(), Fp);
    ASSERT_NE(fillEnd, lines.end());
    EXPECT_EQ(*(fillEnd + 1), Pn8);
    const std::vector<std::string> fill(lines.begin() + 2, fillEnd);
    const std::vector<std::string> outline(fillEnd + 2, lines.end() - 1);
    EXPECT_EQ(fill, outline);
    EXPECT_GT(fill.size(), 10u); // curve points, not the control polygon
    EXPECT_EQ(fill.front(), pa(0, 0));
    EXPECT_EQ(fill.back(), pa(0, 0));
    EXPECT_EQ(lines.back(), Fp);
}

TEST_F(WriterTest, SplineLineTypesChooseTheirEnding) {
    add(makeShape(dtSpline, {{0, 0}, {400, 0}, {400, 400}}, pwHOSO, psClear));
    EXPECT_EQ(tex().back(), Ip);
    fig.GSList(1)->PenType = psDot; // through DashPath: the pen again, then dots
    const auto lines = tex();
    EXPECT_EQ(lines[1], Pn8);
    EXPECT_EQ(lines[2], pa(0, 0));
    EXPECT_EQ(paPoints(lines).back(), (TPoint{400, 400}));
}

TEST_F(WriterTest, FunctionShapeWritesItsGraphInsideItsPenAndColour) {
    TTShape f =
        makeShape(dtFunc, {{0, 0}, {400, 400}, {200, 200}, {300, 0}, {0, 100}, {}, {}, {}, {}});
    f.Fcolorname = "Blue";
    add(f);
    EXPECT_TRUE(tex().empty()); // no expression yet

    fig.GSList(1)->Str = "sin(x)";
    settings.COLORFLG = true;
    EXPECT_EQ(tex(), (std::vector<std::string>{"{\\color[named]{Blue}{%", Pn8, "}}%"}));

    WriterContext withGraph = context();
    withGraph.graphLines = [](DocumentWriter& w, const TTShape& s) {
        w.PutLine("graph of " + s.Str);
    };
    const auto lines = splitLines(DocumentText(fig, withGraph), "\n");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end() - 1),
              (std::vector<std::string>{"{\\color[named]{Blue}{%", Pn8, "graph of sin(x)", "}}%"}));
}

TEST_F(WriterTest, CurveAndGraphPathEndings) {
    settings.GRIDLENGTH = 1;
    DocumentWriter w(fig, context());
    w.setScales();
    w.EmitCurveEnd(1, pwHOSO);
    w.EmitCurveEnd(2, pwFUTO); // dot spacing grows with the pen
    w.EmitCurveEnd(2, pwGOKUHOSO);
    w.EmitCurveEnd(2, pwCHUU);
    w.EmitCurveEnd(5, pwHOSO);
    w.EmitCurveEnd(3, pwHOSO);
    w.EmitCurveEnd(6, pwHOSO); // no ending
    // A curve path: converted, simplified, then its ending.
    for (TPoint p : {TPoint{0, 0}, TPoint{500, 0}, TPoint{1000, 0}, TPoint{1000, 500}})
        w.AddPoint(p);
    w.FlushPath(psDash, 1);
    // Graph paths: the style chooses the ending; suppressed, nothing but an empty buffer.
    w.AddPoint(0, 0);
    w.AddPoint(1000, 1000);
    w.FlushGraphPath(0, false);
    w.AddPoint(0, 0);
    w.FlushGraphPath(4, true);
    EXPECT_EQ(w.PathCount(), 0);
    w.AddPoint(0, 0);
    w.FlushGraphPath(12, false);
    EXPECT_EQ(w.OutLines(),
              (std::vector<std::string>{"\\special{sp 0.070}%", "\\special{sp -0.162}%",
                                        "\\special{sp -0.081}%", "\\special{sp -0.045}%", Ip, Fp,
                                        pa(0, 0), pa(984, 0), pa(984, 492), "\\special{sp 0.070}%",
                                        pa(0, 0), pa(984, 984), "\\special{dt 0.045}%", pa(0, 0)}));
}

} // namespace
