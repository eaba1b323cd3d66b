// The tpic specials of boxes, circles, ellipses, dots, polygons, lines, arrows,
// splines and graphs, and the dash patterns cut by dashPath.
#include "writer_fixture.h"

#include <cmath>

namespace {

// The pen line of a Thin pen under fresh settings. Its number follows settings.thin, as the
// pattern test below shows when it sets thin to 0 and gets pn 0.
const std::string Pn8 = "\\special{pn 8}%";
// fp strokes the pa points gathered since the last ending. ip ends them without a stroke, and it
// closes a shaded fill.
const std::string Fp = "\\special{fp}%";
const std::string Ip = "\\special{ip}%";

// Joins expected line groups in order, so an expectation can be built from named parts such as the
// corners and an ending.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The five corner lines of the box from (100,100) to (300,200), ending back on the first corner.
const std::vector<std::string> BoxCorners = {pa(100, 100), pa(300, 100), pa(300, 200), pa(100, 200),
                                             pa(100, 100)};

// Only the solid outline repeats the second corner before fp, so the stroke turns the first corner
// instead of stopping on it. Every other pen type writes the same five corners and just its own
// ending: da with the dash length, dt with the dot gap, or ip.
TEST_F(WriterTest, BoxOutlineJoinsTheFirstCornerOnlyWhenSolid) {
    const struct {
        int type;
        std::vector<std::string> ending;
    } cases[] = {
        {PenType::Solid, {pa(300, 100), Fp}},
        {PenType::Dashed, {"\\special{da 0.070}%"}},
        {PenType::Dotted, {"\\special{dt 0.045}%"}},
        {PenType::Invisible, {Ip}},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty figure, so tex() holds this one box.
        fig.freeAllShapes();
        EXPECT_EQ(texOf(makeShape(ShapeKind::Rectangle, {{100, 100}, {300, 200}}, PenWidth::Thin,
                                  c.type)),
                  concat({{Pn8}, BoxCorners, c.ending}))
            << c.type;
    }
}

// The outline starts at the first stored point and runs along the horizontal side first. From
// (300,200) it goes to (100,200), to (100,100), to (300,100) and back, then repeats (100,200) as
// the solid join.
TEST_F(WriterTest, CornersGivenBottomRightFirstWriteTheSameOutlineFromThatCorner) {
    EXPECT_EQ(texOf(makeShape(ShapeKind::Rectangle, {{300, 200}, {100, 100}})),
              (std::vector<std::string>{Pn8, pa(300, 200), pa(100, 200), pa(100, 100), pa(300, 100),
                                        pa(300, 200), pa(100, 200), Fp}));
}

// The fill comes first and the outline second. The fill uses pen 0 and a shade from the paint, and
// ends in ip; without colour output, Dark is shade 1.000 and White is shade 0.
TEST_F(WriterTest, FilledBoxWithAndWithoutColour) {
    Shape s = makeShape(ShapeKind::Rectangle, {{100, 100}, {300, 200}}, PenWidth::Thin,
                        PenType::Solid, Paint::Dark);
    s.foreColorName = "Red";
    s.backColorName = "Blue";
    const std::vector<std::string> outline = concat({{Pn8}, BoxCorners, {pa(300, 100), Fp}});
    auto fill = [&](const std::string& shade) {
        return concat({{"\\special{pn 0}%", shade}, BoxCorners, {Ip}});
    };

    add(s);
    // tex() rebuilds the whole document from the figure and the current settings on each call, so
    // the edits to the stored shape and to settings below show in the next call.
    EXPECT_EQ(tex(), concat({fill("\\special{sh 1.000}%"), outline}));

    fig.shapeAt(1)->paint = Paint::White;
    EXPECT_EQ(tex(), concat({fill("\\special{sh 0}%"), outline}));

    settings.colorOutput = true; // white paint is a white group around "sh 1"
    EXPECT_EQ(tex(), concat({{"{\\color[named]{White}{%"},
                             fill("\\special{sh 1}%"),
                             {"}}%"},
                             {"{\\color[named]{Red}{%"},
                             outline,
                             {"}}%"}}));

    // With useXcolor the colour groups drop the [named] option. Light paint shades 0.300, and its
    // fill takes the background colour Blue, where white paint took White.
    fig.shapeAt(1)->paint = Paint::Light;
    settings.useXcolor = true;
    EXPECT_EQ(tex(), concat({{"{\\color{Blue}{%"},
                             fill("\\special{sh 0.300}%"),
                             {"}}%"},
                             {"{\\color{Red}{%"},
                             outline,
                             {"}}%"}}));
}

// A circle holds its centre, a point giving the radius (here 100), and the start and end
// directions. Equal directions make a full turn, written from 0 to 2π with seven decimals.
TEST_F(WriterTest, FullCircleArcAndEllipse) {
    const Point c{400, 400};
    EXPECT_EQ(
        texOf(makeShape(ShapeKind::Circle, {c, {500, 400}, {500, 400}, {500, 400}})),
        (std::vector<std::string>{Pn8, "\\special{ar 400 400 100 100 0.0000000 6.2831853}%"}));

    // From 3 o'clock counterclockwise to 12 o'clock; tpic counts clockwise.
    fig.shapeAt(1)->points[3] = {400, 300};
    EXPECT_EQ(tex()[1], "\\special{ar 400 400 100 100 4.7123890 6.2831853}%");
    // The start is written first even when it is the larger angle.
    fig.shapeAt(1)->points[2] = {400, 300};
    fig.shapeAt(1)->points[3] = {500, 400};
    EXPECT_EQ(tex()[1], "\\special{ar 400 400 100 100 6.2831853 4.7123890}%");

    // The ellipse's directions are taken on its circle: (400, 300) is a quarter turn.
    *fig.shapeAt(1) = makeShape(ShapeKind::Ellipse, {c, {600, 500}, {600, 400}, {400, 300}});
    // The radii are the offsets of the second point from the centre, 200 across and 100 down, and
    // the quarter turn comes out as in the circle case above.
    EXPECT_EQ(tex()[1], "\\special{ar 400 400 200 100 4.7123890 6.2831853}%");

    // ry = 0
    *fig.shapeAt(1) = makeShape(ShapeKind::Ellipse, {c, {600, 400}, {600, 400}, {600, 400}});
    // With a zero radius nothing is drawn, but the record still goes out. The three opening frame
    // lines, the three comment lines and the closing line make seven.
    EXPECT_TRUE(tex().empty());
    EXPECT_EQ(document().size(), 7u); // its comment lines only
}

// A filled full circle writes its fill as ia, an invisible arc shaded by the sh before it, then
// the pen and the outline arc.
TEST_F(WriterTest, OnlyFullCirclesAreFilled) {
    Shape s = makeShape(ShapeKind::Circle, {{400, 400}, {500, 400}, {500, 400}, {500, 400}},
                        PenWidth::Thin, PenType::Solid, Paint::Dark);
    const std::string ia = "\\special{ia 400 400 100 100 0.0000000 6.2831853}%";
    const std::string ar = "\\special{ar 400 400 100 100 0.0000000 6.2831853}%";
    add(s);
    EXPECT_EQ(tex(), (std::vector<std::string>{"\\special{sh 1.000}%", ia, Pn8, ar}));

    settings.colorOutput = true;
    fig.shapeAt(1)->paint = Paint::White;
    // With colour output the fill sits in a White group that also sets pen 0 and writes the shade
    // as sh 1. The outline sits in the default Black foreground.
    EXPECT_EQ(tex(), (std::vector<std::string>{"{\\color[named]{White}{%", "\\special{pn 0}%",
                                               "\\special{sh 1}%", ia, "}}%",
                                               "{\\color[named]{Black}{%", Pn8, ar, "}}%"}));

    // As an arc the shape is not filled, so only the pen and the ar line remain.
    fig.shapeAt(1)->points[3] = {400, 300}; // an arc
    settings.colorOutput = false;
    EXPECT_EQ(tex(), (std::vector<std::string>{
                         Pn8, "\\special{ar 400 400 100 100 4.7123890 6.2831853}%"}));

    // An invisible pen turns the outline arc into ia, so nothing is stroked.
    fig.shapeAt(1)->penType = PenType::Invisible;
    EXPECT_EQ(tex()[1], "\\special{ia 400 400 100 100 4.7123890 6.2831853}%");
}

// Distance of a tpic point from the centre, in units.
double radiusOf(Point p, Point c) {
    // The one-unit tolerance used below covers the rounding of each sampled point to whole tpic
    // units.
    return std::hypot(p.x - c.x, p.y - c.y);
}

// A dashed circle is sampled and cut by dashPath, so it writes a second pen line and pa points on
// the circle in place of an ar line.
TEST_F(WriterTest, DashedCircleIsCutIntoDashesThatCloseOverTheStart) {
    add(makeShape(ShapeKind::Circle, {{400, 400}, {500, 400}, {500, 400}, {500, 400}},
                  PenWidth::Thin, PenType::Dashed));
    const auto lines = tex();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], Pn8);
    EXPECT_EQ(lines[1], Pn8);
    EXPECT_EQ(lines[2], pa(500, 400)); // the pattern starts at angle 0
    // A circumference of 0.628 in holds four periods of 0.1274 in: four dashes.
    EXPECT_EQ(countOf(lines, Fp), 4);
    for (Point p : paPoints(lines))
        EXPECT_NEAR(radiusOf(p, {400, 400}), 100, 1.0);
}

// The dotted arc is sampled in the order its ar line would take, from (400,300) at 3π/2 round to
// (500,400) at 2π. The last piece ends exactly on the end direction.
TEST_F(WriterTest, DashedArcEndsWithADashAtItsEnd) {
    add(makeShape(ShapeKind::Circle, {{400, 400}, {500, 400}, {500, 400}, {400, 300}},
                  PenWidth::Thin, PenType::Dotted));
    const auto points = paPoints(tex());
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front(), (Point{400, 300}));
    EXPECT_EQ(points.back(), (Point{500, 400}));
}

// In every width here, dots use pen 4 and are written as shaded full circles, one per point; only
// the radius changes. radius is indexed by the width value itself, in the order its comment gives.
TEST_F(WriterTest, DotRadiusFollowsThePenWidth) {
    const int radius[] = {16, 10, 8, 3}; // VeryThick, Thick, Thin, VeryThin
    for (int w = PenWidth::VeryThick; w <= PenWidth::VeryThin; ++w) {
        fig.freeAllShapes();
        const std::string r = std::to_string(radius[w]);
        EXPECT_EQ(texOf(makeShape(ShapeKind::Dot, {{300, 200}, {500, 200}}, w)),
                  (std::vector<std::string>{
                      "\\special{pn 4}%", "\\special{sh 1}%",
                      "\\special{ar 300 200 " + r + " " + r + " 0 6.2831853}%", "\\special{sh 1}%",
                      "\\special{ar 500 200 " + r + " " + r + " 0 6.2831853}%"}))
            << w;
    }
}

// A polygon whose last point equals its first is closed, so it is filled under pen 0 with the
// Light shade and ended by ip. It is then outlined with the solid join that repeats the second
// corner.
TEST_F(WriterTest, PolygonJoinsItsFirstCornerAndFillsWhenClosed) {
    const std::vector<std::string> square = {pa(0, 0), pa(200, 0), pa(200, 200), pa(0, 200),
                                             pa(0, 0)};
    add(makeShape(ShapeKind::Polygon, {{0, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 0}},
                  PenWidth::Thin, PenType::Solid, Paint::Light));
    EXPECT_EQ(tex(), concat({{"\\special{pn 0}%", "\\special{sh 0.300}%"},
                             square,
                             {Ip, Pn8},
                             square,
                             {pa(200, 0), Fp}}));

    // A polyline is not joined, and an open one is not filled.
    fig.shapeAt(1)->kind = ShapeKind::Polyline;
    // Dropping the closing point leaves the shape open, and as a Polyline the outline is neither
    // joined nor filled.
    fig.shapeAt(1)->pointCount = 4;
    EXPECT_EQ(tex(),
              (std::vector<std::string>{Pn8, pa(0, 0), pa(200, 0), pa(200, 200), pa(0, 200), Fp}));
}

// (100,0) and (200,0) lie on the run from (0,0) to (300,0). (300,100) is dropped too, since
// (300,50) turns back along the same line.
TEST_F(WriterTest, PolylineDropsCollinearPoints) {
    add(makeShape(ShapeKind::Polyline,
                  {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 100}, {300, 50}}));
    EXPECT_EQ(tex(), (std::vector<std::string>{Pn8, pa(0, 0), pa(300, 0), pa(300, 50), Fp}));
}

// The side count comes from points[3].x, here 4, and the square is built on the side from (0,0) to
// (200,0).
TEST_F(WriterTest, RegularPolygonIsWrittenAsItsPolygonAndStaysRegular) {
    const Shape polyn =
        makeShape(ShapeKind::RegularPolygon, {{0, 0}, {200, 0}, {100, 100}, {4, 0}});
    add(polyn);
    const auto lines = document();
    // The comment lines record the shape as stored, kind POLYN with its own four points, not the
    // square written below.
    EXPECT_EQ(lines[3], "% POLYN 2 0 3 0 Black White  ");
    EXPECT_EQ(lines[4], "% 4 0 0 200 0 100 100 4 0");
    EXPECT_EQ(tex(), (std::vector<std::string>{Pn8, pa(0, 0), pa(200, 0), pa(200, 200), pa(0, 200),
                                               pa(0, 0), pa(200, 0), Fp}));
    // Writing leaves the stored shape a RegularPolygon with its points unchanged.
    const Shape& kept = *fig.shapeAt(1);
    EXPECT_EQ(kept.kind, ShapeKind::RegularPolygon);
    EXPECT_EQ(kept.pointCount, 4);
    EXPECT_EQ(kept.points, polyn.points);

    fig.shapeAt(1)->points[3] = {0, 0}; // no side count: nothing to draw, nothing to divide by
    EXPECT_TRUE(tex().empty());
}

// Line points are taken in pairs, each pair a segment with its own ending. The fifth point has no
// partner and is dropped. A Thick pen writes pn 13.
TEST_F(WriterTest, LineSegmentsAndTheOddLastPoint) {
    EXPECT_EQ(
        texOf(makeShape(ShapeKind::Line, {{0, 0}, {100, 0}, {0, 100}, {100, 100}, {50, 50}},
                        PenWidth::Thick, PenType::Dashed)),
        (std::vector<std::string>{"\\special{pn 13}%", pa(0, 0), pa(100, 0), "\\special{da 0.070}%",
                                  pa(0, 100), pa(100, 100), "\\special{da 0.070}%"}));
}

// The head is a shaded polygon after the shaft. It runs from the tip to one barb 67 back and 20
// aside, then to a notch 53 back on the shaft, then to the other barb, and back to the tip.
TEST_F(WriterTest, EverySegmentOfAVectorGetsAHeadUnlessItHasNoLength) {
    add(makeShape(ShapeKind::Arrow, {{100, 400}, {400, 400}}));
    EXPECT_EQ(tex(), (std::vector<std::string>{Pn8, pa(100, 400), pa(400, 400), Fp,
                                               "\\special{sh 1}%", pa(400, 400), pa(333, 380),
                                               pa(347, 400), pa(333, 420), pa(400, 400), Fp}));

    *fig.shapeAt(1) = makeShape(
        ShapeKind::Arrow,
        {{0, 0}, {300, 0}, {0, 100}, {0, 400}, {500, 0}, {500, 300}, {600, 600}, {600, 600}});
    // The eight points make four segments. The last one has zero length, so there are three heads.
    const auto lines = tex();
    EXPECT_EQ(countOf(lines, "\\special{sh 1}%"), 3);
    // The head of the vertical segment points down: its barbs lie above the tip.
    const auto points = paPoints(lines);
    // Points 0 to 6 are the first segment and its head, and 7 and 8 are the vertical shaft, so
    // point 9 is the second head's tip.
    EXPECT_EQ(points[9], (Point{0, 400}));
    EXPECT_EQ(points[10], (Point{20, 333}));
    EXPECT_EQ(points[11], (Point{0, 347}));
    EXPECT_EQ(points[12], (Point{-20, 333}));
    EXPECT_EQ(lines.back(), Fp);
    EXPECT_EQ(lines[lines.size() - 2], pa(600, 600)); // zero length: the segment, no head
}

// With winDviPro, a dotted plain line gets one more one-unit piece at its end, from (500,100) to
// (499,100), so its last dot is printed.
TEST_F(WriterTest, WinDviProGetsTheLastDotOfDottedLines) {
    add(makeShape(ShapeKind::Line, {{100, 100}, {500, 100}}, PenWidth::Thin, PenType::Dotted));
    const std::vector<std::string> plain = {Pn8, pa(100, 100), pa(500, 100),
                                            "\\special{dt 0.045}%"};
    EXPECT_EQ(tex(), plain);
    settings.winDviPro = true;
    EXPECT_EQ(tex(), concat({plain, {pa(500, 100), pa(499, 100), "\\special{dt 0.045}%"}}));
    fig.shapeAt(1)->kind = ShapeKind::Arrow; // only plain lines
    // The arrow keeps its single dt ending.
    EXPECT_EQ(countOf(tex(), "\\special{dt 0.045}%"), 1);
}

TEST_F(WriterTest, DashDotLinesAreCutInTpicUnits) {
    settings.gridLength = 1; // 1000 units are 984 tpic units
    add(makeShape(ShapeKind::Line, {{0, 0}, {1000, 0}}, PenWidth::Thin, PenType::DashDot));
    const auto lines = tex();
    ASSERT_GE(lines.size(), 5u);
    // After dashPath's second pen line, the first dash runs from 0 to 63 tpic units.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{Pn8, Pn8, pa(0, 0), pa(63, 0), Fp}));
    // The next piece is the dot: as long as the pen is wide, after a gap of half
    // the dot gap plus a pen width.
    const auto points = paPoints(lines);
    EXPECT_NEAR(points[2].x, 94, 1);
    EXPECT_NEAR(points[3].x - points[2].x, 8, 1);
    // No sampled point passes the scaled end, and the last one lies on it exactly.
    for (Point p : points)
        EXPECT_LE(p.x, 984);
    EXPECT_EQ(points.back(), (Point{984, 0}));
}

// The dots of a dotted polyline: the first and last point of each piece.
std::vector<std::pair<Point, Point>> dots(const std::vector<std::string>& lines) {
    const auto points = paPoints(lines);
    std::vector<std::pair<Point, Point>> out;
    for (size_t i = 0; i + 1 < points.size(); i += 2)
        out.push_back({points[i], points[i + 1]});
    return out;
}

// A path of L units holds trunc(L / DotGap) + 1 dots, the first on the start and the last on the
// end. When L is shorter than one gap, as with 20 against 45, that leaves one dot.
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
        fig.freeAllShapes();
        // dotGap is in inches. With the default grid one unit is one tpic unit, so a length of 450
        // is 0.45 in: ten gaps and eleven dots.
        settings.dotGap = gap / 1000.0;
        const auto lines = texOf(makeShape(ShapeKind::Polyline, {{100, 100}, {100 + length, 100}},
                                           PenWidth::Thin, PenType::Dotted));
        const auto found = dots(lines);
        // The count comes from the integers, where 150 / 50 is exactly 3, not from the double
        // quotient.
        const size_t expected = static_cast<size_t>(length / gap) + 1; // trunc(L / DotGap) + 1
        ASSERT_EQ(found.size(), expected) << length;
        EXPECT_EQ(countOf(lines, Fp), static_cast<int>(expected));
        EXPECT_EQ(found.front().first, (Point{100, 100}));
        EXPECT_EQ(found.back().second, (Point{100 + length, 100}));
    }
}

// When the next pack member starts at the path's end, the path stops its pattern on a gap instead
// of a dash, so the pattern runs on across the join.
TEST_F(WriterTest, DashesRunOnIntoAPackMemberThatStartsWhereThePathEnds) {
    add(makeShape(ShapeKind::Polyline, {{0, 0}, {1000, 0}}, PenWidth::Thin, PenType::Dashed));
    // The lines of the first member: up to the pen line of the next one.
    auto firstMember = [this] {
        const auto lines = tex();
        return std::vector<std::string>(lines.begin(),
                                        std::find(lines.begin() + 2, lines.end(), Pn8));
    };
    // Alone, the path begins and ends with a dash: eight dashes over 1 in.
    EXPECT_EQ(countOf(firstMember(), Fp), 8);
    EXPECT_EQ(paPoints(firstMember()).back(), (Point{1000, 0}));

    // Joined, it ends with a gap: seven whole periods; the member goes on from there.
    fig.shapeAt(1)->next = new Shape(makeShape(ShapeKind::Polyline, {{1000, 0}, {1000, 1000}}));
    EXPECT_EQ(countOf(firstMember(), Fp), 7);
    // The last dash ends more than 50 units before the end, which leaves the gap.
    EXPECT_LT(paPoints(firstMember()).back().x, 1000 - 50);

    // A member that starts farther away than one gap does not continue the pattern.
    fig.shapeAt(1)->next->points[0] = {1100, 0};
    EXPECT_EQ(countOf(firstMember(), Fp), 8);
}

// A dash, gap or pen that is zero, negative or NaN gives no period to repeat. The path still goes
// through dashPath, hence the two pen lines, but as one solid piece.
TEST_F(WriterTest, PatternsWithoutAPeriodAreWrittenSolid) {
    const struct {
        const char* what;
        int type;
        double dash, gap;
        int thin;
    } cases[] = {
        {"dash length 0", PenType::Dashed, 0, 0.045, 8},
        {"negative dash length", PenType::Dashed, -0.07, 0.045, 8},
        {"dot gap and pen 0", PenType::Dotted, 0.07, 0, 0},
        {"dash-dot of nothing", PenType::DashDot, 0, 0, 0},
        {"dash-dot-dot, negative gap", PenType::DashDotDot, 0.07, -1, 8},
        {"not a number", PenType::Dashed, std::nan(""), 0.045, 8},
    };
    for (const auto& c : cases) {
        fig.freeAllShapes();
        settings.dashLength = c.dash;
        settings.dotGap = c.gap;
        settings.thin = c.thin;
        const std::string pn = "\\special{pn " + std::to_string(c.thin) + "}%";
        EXPECT_EQ(
            texOf(makeShape(ShapeKind::Polyline, {{0, 0}, {1000, 0}}, PenWidth::Thin, c.type)),
            (std::vector<std::string>{pn, pn, pa(0, 0), pa(1000, 0), Fp}))
            << c.what;
        // Circles sample and dash the same way: they must end too.
        *fig.shapeAt(1) = makeShape(ShapeKind::Circle, {{0, 0}, {100, 0}, {0, 0}, {0, 0}},
                                    PenWidth::Thin, c.type);
        EXPECT_EQ(tex().back(), Fp) << c.what;
    }
}

// A pattern that would need tens of thousands of dashes is written as one solid piece. At the
// default grid, 2,000,000 units are 2000 in.
TEST_F(WriterTest, PathsWithMoreDashesThanAnyPaperAreWrittenSolid) {
    const std::string pn = "\\special{pn 8}%";
    // Two thousand inches of dash-dot line: some 30000 dashes.
    EXPECT_EQ(
        texOf(makeShape(ShapeKind::Line, {{0, 0}, {2000000, 0}}, PenWidth::Thin, PenType::DashDot)),
        (std::vector<std::string>{pn, pn, pa(0, 0), pa(2000000, 0), Fp}));
    // Two hundred inches still take their dashes.
    fig.freeAllShapes();
    // A tenth of that length is still cut, into more than 3000 dashes.
    EXPECT_GT(countOf(texOf(makeShape(ShapeKind::Line, {{0, 0}, {200000, 0}}, PenWidth::Thin,
                                      PenType::DashDot)),
                      Fp),
              3000);

    // A dotted circle a thousand inches round is drawn as a solid arc, not sampled.
    fig.freeAllShapes();
    // The dotted circle becomes a plain ar line, with no second pen line and no sampled points.
    EXPECT_EQ(
        texOf(makeShape(ShapeKind::Circle, {{0, 0}, {1000000, 0}, {0, 0}, {0, 0}}, PenWidth::Thin,
                        PenType::Dotted)),
        (std::vector<std::string>{pn, "\\special{ar 0 0 1000000 1000000 0.0000000 6.2831853}%"}));

    // A dashed spline of a million units: solid, and its curve takes a bounded number of points.
    fig.freeAllShapes();
    const std::vector<std::string> spline = texOf(
        makeShape(ShapeKind::Spline, {{-1000000, 0}, {0, 1000000}, {1000000, 0}, {0, -1000000}},
                  PenWidth::Thin, PenType::Dashed));
    // The dashed spline is written as one solid piece ending in fp.
    EXPECT_EQ(spline.back(), Fp);
    EXPECT_EQ(countOf(spline, Fp), 1);
    EXPECT_LE(paPoints(spline).size(), 20000u);
}

// Each degenerate path must end, and every sampled point sits on its own shape's single location.
TEST_F(WriterTest, ZeroRadiusAndZeroLengthPatternedPathsEnd) {
    add(makeShape(ShapeKind::Circle, {{400, 400}, {400, 400}, {400, 400}, {400, 400}},
                  PenWidth::Thin, PenType::Dotted));
    add(makeShape(ShapeKind::Polyline, {{5, 5}, {5, 5}, {5, 5}}, PenWidth::Thin, PenType::Dashed));
    add(makeShape(ShapeKind::Line, {{7, 7}, {7, 7}}, PenWidth::Thin, PenType::DashDotDot));
    const auto points = paPoints(tex());
    ASSERT_FALSE(points.empty());
    for (Point p : points)
        EXPECT_TRUE(p == (Point{400, 400}) || p == (Point{5, 5}) || p == (Point{7, 7}));
}

// A closed spline writes its shade before pen 0, the reverse of the box's fill. Then come the
// curve points ended by fp, the thin pen, the same points again, and a final fp.
TEST_F(WriterTest, ClosedSplineIsShadedBeforeThePenAndOutlinedAfter) {
    add(makeShape(ShapeKind::Spline, {{0, 0}, {400, 0}, {400, 400}, {0, 0}}, PenWidth::Thin,
                  PenType::Solid, Paint::Light));
    const auto lines = tex();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "\\special{sh 0.300}%");
    EXPECT_EQ(lines[1], "\\special{pn 0}%");
    const auto fillEnd = std::find(lines.begin(), lines.end(), Fp);
    ASSERT_NE(fillEnd, lines.end());
    EXPECT_EQ(*(fillEnd + 1), Pn8);
    const std::vector<std::string> fill(lines.begin() + 2, fillEnd);
    // The outline lies between the pen line after the fill and the final fp.
    const std::vector<std::string> outline(fillEnd + 2, lines.end() - 1);
    EXPECT_EQ(fill, outline);
    EXPECT_GT(fill.size(), 10u); // curve points, not the control polygon
    EXPECT_EQ(fill.front(), pa(0, 0));
    EXPECT_EQ(fill.back(), pa(0, 0));
    EXPECT_EQ(lines.back(), Fp);
}

// An invisible spline ends in ip.
TEST_F(WriterTest, SplineLineTypesChooseTheirEnding) {
    add(makeShape(ShapeKind::Spline, {{0, 0}, {400, 0}, {400, 400}}, PenWidth::Thin,
                  PenType::Invisible));
    EXPECT_EQ(tex().back(), Ip);
    fig.shapeAt(1)->penType = PenType::Dotted; // through dashPath: the pen again, then dots
    const auto lines = tex();
    EXPECT_EQ(lines[1], Pn8);
    EXPECT_EQ(lines[2], pa(0, 0));
    // The dotted pieces run from the first control point (0,0) to the last one (400,400).
    EXPECT_EQ(paPoints(lines).back(), (Point{400, 400}));
}

// A function writes nothing until it has text. With text but no graphLines callback, it writes
// only its colour group and its pen.
TEST_F(WriterTest, FunctionShapeWritesItsGraphInsideItsPenAndColour) {
    Shape f = makeShape(ShapeKind::Function,
                        {{0, 0}, {400, 400}, {200, 200}, {300, 0}, {0, 100}, {}, {}, {}, {}});
    f.foreColorName = "Blue";
    add(f);
    EXPECT_TRUE(tex().empty()); // no expression yet

    fig.shapeAt(1)->text = "sin(x)";
    settings.colorOutput = true;
    EXPECT_EQ(tex(), (std::vector<std::string>{"{\\color[named]{Blue}{%", Pn8, "}}%"}));

    // graphLines runs between the pen line and the group's close, and whatever it passes to
    // putLine lands in the document there.
    WriterContext withGraph = context();
    withGraph.graphLines = [](DocumentWriter& w, const Shape& s) {
        w.putLine("graph of " + s.text);
    };
    // tex() uses the plain context, so the lines are cut here instead. The slice skips the three
    // frame lines and the shape's three comment lines, and drops the closing line.
    const auto lines = splitLines(documentText(fig, withGraph), "\n");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end() - 1),
              (std::vector<std::string>{"{\\color[named]{Blue}{%", Pn8, "graph of sin(x)", "}}%"}));
}

// Calls the writer's steps directly. setScales must run first so that addPoint and flushPath scale
// with gridLength 1, as 1000 becoming 984 shows.
TEST_F(WriterTest, CurveAndGraphPathEndings) {
    settings.gridLength = 1;
    DocumentWriter w(fig, context());
    w.setScales();
    // By its first argument, emitCurveEnd writes: 1 gives sp 0.070, 2 a negative sp whose size
    // depends on the pen width, 5 ip, 3 fp, and 6 nothing.
    w.emitCurveEnd(1, PenWidth::Thin);
    w.emitCurveEnd(2, PenWidth::VeryThick); // dot spacing grows with the pen
    w.emitCurveEnd(2, PenWidth::VeryThin);
    w.emitCurveEnd(2, PenWidth::Thick);
    w.emitCurveEnd(5, PenWidth::Thin);
    w.emitCurveEnd(3, PenWidth::Thin);
    w.emitCurveEnd(6, PenWidth::Thin); // no ending
    // A curve path: converted, simplified, then its ending.
    for (Point p : {Point{0, 0}, Point{500, 0}, Point{1000, 0}, Point{1000, 500}})
        w.addPoint(p);
    // (500,0) lies on the line between its neighbours and is dropped. The rest are scaled and
    // ended by sp 0.070.
    w.flushPath(PenType::Dashed, 1);
    // Graph paths: the style chooses the ending; suppressed, nothing but an empty buffer.
    w.addPoint(0, 0);
    w.addPoint(1000, 1000);
    // Graph style 0 ends with dt 0.045, and style 12 writes its point with no ending. A suppressed
    // flush writes nothing but still empties the buffer.
    w.flushGraphPath(0, false);
    w.addPoint(0, 0);
    w.flushGraphPath(4, true);
    EXPECT_EQ(w.pathCount(), 0);
    w.addPoint(0, 0);
    w.flushGraphPath(12, false);
    EXPECT_EQ(w.lines(),
              (std::vector<std::string>{"\\special{sp 0.070}%", "\\special{sp -0.162}%",
                                        "\\special{sp -0.081}%", "\\special{sp -0.045}%", Ip, Fp,
                                        pa(0, 0), pa(984, 0), pa(984, 492), "\\special{sp 0.070}%",
                                        pa(0, 0), pa(984, 984), "\\special{dt 0.045}%", pa(0, 0)}));
}

} // namespace
