// Sampling of function graphs into screen and document runs.
#include "graph_test_shapes.h"
#include "graphs/graph_sampler.h"
#include "graphs/implicit_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

// Joins the points of every run in run order, so checks meant for every sampled point need not
// care where runs break; a graph with no runs gives an empty vector.
std::vector<GraphPoint> allPoints(const DocumentGraph& g) {
    std::vector<GraphPoint> out;
    for (const DocumentRun& r : g.runs)
        out.insert(out.end(), r.points.begin(), r.points.end());
    return out;
}

// Graph coordinates of a figure point of the default layout.
double gx(double figureX) {
    // The default layout puts the graph origin at figure x 1000 with 200 figure units per graph
    // unit, so figure x 1200 gives 1.0 and the frame's 0 to 2000 spans -5 to 5.
    return (figureX - 1000) / 200.0;
}
double gy(double figureY) {
    // Figure y grows downward, so it is subtracted from the origin's 1000: figure y 800 gives
    // graph y 1.0.
    return (1000 - figureY) / 200.0;
}

// The pole x = 0 lies at figure x 1000 in the document and at screen x 100 when the screen is
// sampled with the argument 10, as the checks below use; no run may hold points on both sides of
// it.
TEST(FunctionGraph, ReciprocalBreaksAtThePole) {
    const Shape s = makeGraph(0, "1/x");
    for (const DocumentRun& r : documentRuns(s, false).runs) {
        const auto [lo, hi] = std::minmax_element(r.points.begin(), r.points.end(),
                                                  [](auto a, auto b) { return a.x < b.x; });
        EXPECT_FALSE(lo->x < 1000 && hi->x > 1000) << "a document run crosses x = 0";
    }
    const ScreenGraph screen = screenRuns(s, 10);
    EXPECT_EQ(screen.stroke, ScreenStroke::FittedPattern);
    ASSERT_FALSE(screen.runs.empty());
    for (const ScreenRun& r : screen.runs) {
        // The 201 screen samples leave 100 columns on each side of the pole, so a cap of 99 points
        // means each run leaves out at least one of them.
        EXPECT_LE(r.points.size(), 99u);
        const auto [lo, hi] = std::minmax_element(r.points.begin(), r.points.end(),
                                                  [](auto a, auto b) { return a.x < b.x; });
        EXPECT_FALSE(lo->x < 100 && hi->x > 100) << "a screen run crosses x = 0";
    }
}

TEST(FunctionGraph, TangentPolesDrawAcrossOnlyOnScreen) {
    const Shape s = makeGraph(0, "tan(x)");
    // A step of more than 1999 in figure y would be a segment across almost the whole 2000-unit
    // frame height, the vertical line drawn at a pole.
    bool crossesFrame = false;
    for (const DocumentRun& r : documentRuns(s, false).runs)
        for (size_t i = 1; i < r.points.size(); ++i)
            crossesFrame |= std::abs(r.points[i].y - r.points[i - 1].y) > 1999;
    EXPECT_FALSE(crossesFrame) << "a vertical line at a pole in the document";
    // Leaving and entering runs end on the frame edge, at the crossing.
    for (const DocumentRun& r : documentRuns(s, false).runs)
        for (const GraphPoint& p : {r.points.front(), r.points.back()})
            if (p.y < 0 || p.y > 2000) {
                // A run end outside the frame must have the x where tan meets the edge it passed:
                // above the frame (figure y below 0) tan must be about 5, below it about -5,
                // within 0.05.
                EXPECT_NEAR(std::tan(gx(p.x)), gy(p.y < 0 ? 0 : 2000), 0.05);
            }

    // With the argument 10 the frame is 200 screen units high, so a step of 200 or more joins
    // samples across the whole frame; the screen is expected to draw this at a pole though the
    // document must not.
    bool screenJump = false;
    for (const ScreenRun& r : screenRuns(s, 10).runs)
        for (size_t i = 1; i < r.points.size(); ++i)
            screenJump |= std::abs(r.points[i].y - r.points[i - 1].y) >= 200;
    EXPECT_TRUE(screenJump) << "the screen joins neighbouring samples on opposite sides";
}

// Each case pairs the line code, which makeGraph stores in points[7].y, with the pen and output
// expected for the parts of the graph outside the domain.
TEST(FunctionGraph, NarrowDomainUsesTheOutOfDomainPen) {
    struct Case {
        int lineCode;
        int outPen;
        DocumentOutput outOutput;
    };
    for (const Case c : {Case{2, PenType::Dashed, DocumentOutput::Straight},
                         Case{4, PenType::Invisible, DocumentOutput::Straight},
                         Case{0, PenType::Dotted, DocumentOutput::Straight},
                         Case{5, PenType::Invisible, DocumentOutput::GraphPath}}) {
        Shape s = makeGraph(0, "x/2", {}, c.lineCode);
        // Narrows the domain to figure x 800 to 1400, graph x -1 to 2, inside the frame's -5 to 5,
        // so the graph splits into a part before, inside and after the domain.
        s.points[5].x = 800;
        s.points[6].x = 1400;
        const DocumentGraph doc = documentRuns(s, false);
        ASSERT_EQ(doc.runs.size(), 3u) << c.lineCode;
        EXPECT_EQ(doc.runs[0].penType, c.outPen);
        EXPECT_EQ(doc.runs[0].output, c.outOutput);
        // Only the first run, the one ending at the domain start, is checked for anchoredAtEnd.
        EXPECT_TRUE(doc.runs[0].anchoredAtEnd);
        EXPECT_EQ(doc.runs[1].penType, PenType::Solid);
        EXPECT_EQ(doc.runs[2].penType, c.outPen);
        // The parts meet at the domain ends.
        EXPECT_DOUBLE_EQ(doc.runs[0].points.back().x, 800);
        EXPECT_DOUBLE_EQ(doc.runs[1].points.front().x, 800);
        EXPECT_DOUBLE_EQ(doc.runs[1].points.back().x, 1400);
        EXPECT_DOUBLE_EQ(doc.runs[2].points.front().x, 1400);

        // The screen splits the same way, with the outside pen on both outer runs.
        const ScreenGraph screen = screenRuns(s, 10);
        ASSERT_EQ(screen.runs.size(), 3u);
        EXPECT_EQ(screen.runs[0].penType, c.outPen);
        EXPECT_EQ(screen.runs[2].penType, c.outPen);
    }
}

// Evaluation counts equal sample counts: 2000 / 5 + 1 = 401 document samples, and with the
// argument 10, 200 + 1 = 201 screen samples.
TEST(FunctionGraph, OneEvaluationPerSample) {
    const Shape s = makeGraph(0, "x");
    EXPECT_EQ(documentRuns(s, false).evaluations, 401u); // every 5 units over 2000
    EXPECT_EQ(screenRuns(s, 10).evaluations, 201u);      // every pixel
}

// Type 1 graphs x as a function of y, so every point strictly inside the frame's width must
// satisfy graph x = (graph y)²; points at or beyond the left and right edges are not checked.
TEST(FunctionGraph, XOfYSamplesDownTheFrame) {
    const Shape s = makeGraph(1, "y^2");
    const DocumentGraph doc = documentRuns(s, false);
    ASSERT_FALSE(doc.runs.empty());
    for (const GraphPoint& p : allPoints(doc))
        if (p.x > 0 && p.x < 2000) {
            EXPECT_NEAR(gx(p.x), gy(p.y) * gy(p.y), 1e-9);
        }
}

// x/10 stays between -0.5 and 0.5, inside the frame, so the plain document draws one run of 401
// points; with the flag the run is cut into pieces of at most 101 points, each starting on the
// previous piece's last point, e.g. 101 + 100 + 100 + 100 new points make four pieces.
TEST(FunctionGraph, WinDviProCutsRunsIntoOverlappingPieces) {
    const Shape s = makeGraph(0, "x/10");
    const DocumentGraph doc = documentRuns(s, true);
    ASSERT_GT(doc.runs.size(), 3u);
    for (size_t i = 0; i < doc.runs.size(); ++i) {
        EXPECT_LE(doc.runs[i].points.size(), 101u);
        if (i > 0) {
            EXPECT_DOUBLE_EQ(doc.runs[i].points.front().x, doc.runs[i - 1].points.back().x);
        }
    }
    EXPECT_EQ(documentRuns(s, false).runs.size(), 1u);
}

// Angle in graph units of a figure point of the default layout.
double angleOf(GraphPoint p) {
    // atan2 gives -π to π; adding 2π to negative angles maps them to 0 to 2π, so a point at graph
    // (0, -1) gets 3π/2 and the angles sort once around the circle.
    double a = std::atan2(gy(p.y), gx(p.x));
    return a < 0 ? a + 2 * Pi : a;
}

TEST(CurveGraph, CircleCutByTheFrameEndsAtTheEdge) {
    GraphLayout l;
    l.topLeft = {1000, 0}; // the frame's left edge runs through the origin: x >= 0 only
    // The unit circle over t from 0 to 2π is visible for t up to π/2 and again from 3π/2, so the
    // cut gives two runs.
    const Shape s = makeGraph(2, "cos(t)///sin(t)///0///2pi", l);
    const DocumentGraph doc = documentRuns(s, false);
    ASSERT_EQ(doc.runs.size(), 2u);
    // fine is one fine step of t, 2π · 0.002 / 100 ≈ 1.26e-4; each run end must fall within it of
    // its edge crossing.
    const double fine = 2 * Pi * 0.002 / 100;
    EXPECT_NEAR(angleOf(doc.runs[0].points.back()), Pi / 2, fine + 1e-9);
    // Angles up to π/2 and from 3π/2 have x ≥ 0, so these bounds keep both ends on the visible
    // side of the edge.
    EXPECT_LE(angleOf(doc.runs[0].points.back()), Pi / 2);
    EXPECT_NEAR(angleOf(doc.runs[1].points.front()), 3 * Pi / 2, fine + 1e-9);
    EXPECT_GE(angleOf(doc.runs[1].points.front()), 3 * Pi / 2);
    for (const GraphPoint& p : allPoints(doc))
        EXPECT_NEAR(std::hypot(gx(p.x), gy(p.y)), 1, 1e-9);

    // With the argument 1 the left edge is at screen x 1000, and both runs must end within 2 of
    // it.
    const ScreenGraph screen = screenRuns(s, 1);
    EXPECT_EQ(screen.stroke, ScreenStroke::OnePath);
    ASSERT_EQ(screen.runs.size(), 2u);
    EXPECT_NEAR(screen.runs[0].points.back().x, 1000, 2);
    EXPECT_NEAR(screen.runs[1].points.front().x, 1000, 2);
}

TEST(CurveGraph, PolarLemniscateRunsStartAndEndAtTheBoundaryOfDefinition) {
    // r = sqrt(cos 2t) is defined where cos 2t ≥ 0: t up to π/4, from 3π/4 to 5π/4 and from 7π/4,
    // hence three runs whose ends at those boundaries have r near 0.
    const Shape s = makeGraph(3, "///sqrt(cos(2t))///0///2pi");
    const DocumentGraph doc = documentRuns(s, false);
    ASSERT_EQ(doc.runs.size(), 3u);
    // r = sqrt(cos 2t) is about sqrt(2·δ) at δ from a boundary; δ is at most one fine step.
    const double rMax = std::sqrt(2 * 2 * Pi * 0.002 / 100) * 1.01;
    // rMax = sqrt(2 · 1.26e-4) · 1.01 ≈ 0.016 graph units.
    auto r = [](GraphPoint p) { return std::hypot(gx(p.x), gy(p.y)); };
    EXPECT_LT(r(doc.runs[0].points.back()), rMax);
    EXPECT_LT(r(doc.runs[1].points.front()), rMax);
    EXPECT_LT(r(doc.runs[1].points.back()), rMax);
    EXPECT_LT(r(doc.runs[2].points.front()), rMax);
    EXPECT_GE(screenRuns(s, 1).runs.size(), 3u);
}

TEST(CurveGraph, DegenerateRangesDrawNothing) {
    for (const char* str : {"cos(t)///sin(t)///1///1", "cos(t)///sin(t)///0///1/0",
                            "cos(t)///sin(t)///0///10^400", "///1///2///2"}) {
        // Each definition has a range whose start equals its end, or an end that is no finite
        // double (1/0, 10^400); none may draw in either output.
        const Shape s = makeGraph(2, str);
        EXPECT_TRUE(documentRuns(s, false).runs.empty()) << str;
        EXPECT_TRUE(screenRuns(s, 10).runs.empty()) << str;
    }
    // A negative step count gives a negative screen step.
    const Shape backwards = makeGraph(2, "cos(t)///sin(t)///0///2pi", {}, 2, -50);
    EXPECT_TRUE(screenRuns(backwards, 10).runs.empty());
    // A screen argument of 0 draws nothing either.
    EXPECT_TRUE(screenRuns(makeGraph(0, "x"), 0).runs.empty());
}

TEST(ImplicitGraph, CircleIsClosedWithOrWithoutEquals) {
    // implicitFunctionText turns "=1" into a difference, so both definitions should trace the same
    // circle.
    for (const char* str : {"///x^2+y^2=1///0///10", "///x^2+y^2-1///0///10"}) {
        const DocumentGraph doc = documentRuns(makeGraph(4, str), false);
        std::vector<double> angles;
        for (const GraphPoint& p : allPoints(doc)) {
            EXPECT_NEAR(std::hypot(gx(p.x), gy(p.y)), 1, 0.01) << str;
            angles.push_back(angleOf(p));
        }
        ASSERT_GT(angles.size(), 100u) << str;
        std::sort(angles.begin(), angles.end());
        // The gap starts as the wrap-around from the largest angle back to the smallest plus 2π; a
        // largest gap under 0.05 radians means no arc of the circle is missing.
        double gap = angles.front() + 2 * Pi - angles.back();
        for (size_t i = 1; i < angles.size(); ++i)
            gap = std::max(gap, angles[i] - angles[i - 1]);
        EXPECT_LT(gap, 0.05) << str << ": the traced curve is not closed";

        const ScreenGraph screen = screenRuns(makeGraph(4, str), 1);
        // Implicit graphs are stroked on screen as Polylines, unlike the FittedPattern and OnePath
        // strokes expected above for the other types.
        EXPECT_EQ(screen.stroke, ScreenStroke::Polylines);
        size_t points = 0;
        for (const ScreenRun& r : screen.runs)
            points += r.points.size();
        EXPECT_GT(points, 50u) << str;
    }
}

TEST(ImplicitGraph, WideFrameWidensTheGridAndStaysBounded) {
    // At extent 2000 the asked spacing 50 gives 41 nodes and is kept; larger extents must widen it
    // until extent / spacing + 1 fits MaxGridNodes, and with 7 as the second argument the result
    // stays a multiple of 7.
    EXPECT_EQ(coarseSpacing(50, 1, 2000), 50);
    for (int extent : {10050, 30000, 1000000}) {
        const int spacing = coarseSpacing(50, 1, extent);
        EXPECT_LE(extent / spacing + 1, MaxGridNodes) << extent;
    }
    EXPECT_EQ(coarseSpacing(50, 7, 30000) % 7, 0);

    // A frame from 0 to 30000 with the origin in the middle and 1000 figure units per graph unit
    // puts the circle of radius 2 at 2000 figure units around (15000, 15000).
    GraphLayout wide;
    wide.bottomRight = {30000, 30000};
    wide.origin = {15000, 15000};
    wide.xUnit = wide.yUnit = 1000;
    // A 30000-unit frame needs 601 nodes at the spacing asked for; the circle is found anyway.
    const DocumentGraph doc = documentRuns(makeGraph(4, "///x^2+y^2=4///0///10", wide), false);
    const std::vector<GraphPoint> points = allPoints(doc);
    ASSERT_GT(points.size(), 1000u);
    // Every traced point must lie within 2 figure units, 0.002 graph units, of that circle.
    for (const GraphPoint& p : points)
        EXPECT_NEAR(std::hypot(p.x - 15000, p.y - 15000), 2000, 2);
}

TEST(ImplicitGraph, SeedStackDropsEntriesBeyondItsCapacity) {
    // With capacity 2 the third push is refused and dropped, and pop returns the last accepted
    // entry.
    SeedStack stack(2);
    EXPECT_TRUE(stack.push({{1, 1}, std::nullopt}));
    EXPECT_TRUE(stack.push({{2, 2}, Point{1, 1}}));
    EXPECT_FALSE(stack.push({{3, 3}, std::nullopt}));
    EXPECT_EQ(stack.pop().point, (Point{2, 2}));

    // Points with x from 100 through 159 fall in a cell, while x 99 and x 160 fall in none.
    VisitedMap map(100, 100, 50, 50, 1, 1000, 1000);
    EXPECT_FALSE(map.cellOf({99, 120}));
    EXPECT_TRUE(map.cellOf({159, 159}));
    EXPECT_FALSE(map.cellOf({160, 120}));

    // A frame of a million cells each way keeps only the blocks of the cells marked.
    VisitedMap huge(0, 0, 1000000, 1000000, 1, 1 << 24, 1 << 24);
    const auto far = huge.cellOf({999999, 999998});
    const auto near = huge.cellOf({999998, 999999});
    ASSERT_TRUE(far && near);
    // Marking one cell must leave its neighbour and the cell at the far corner unmarked.
    huge.mark(*far);
    EXPECT_TRUE(huge.visited(*far));
    EXPECT_FALSE(huge.visited(*near));
    EXPECT_FALSE(huge.visited(*huge.cellOf({0, 0})));
}

TEST(Graph, EveryGraphStopsWithinItsEvaluationBudget) {
    // Graphs a damaged or hostile document can hold: a frame of two million units, a
    // curve that leaves and enters the frame at every one of a million steps.
    GraphLayout huge;
    huge.topLeft = {-1000000, -1000000};
    huge.bottomRight = {1000000, 1000000};
    huge.origin = {0, 0};
    huge.xUnit = huge.yUnit = 1;
    GraphLayout band; // y from -1 to 1 of the default unit: half of 2 sin(3t) is outside
    band.topLeft = {-1000000, 800};
    band.bottomRight = {1000000, 1200};
    // Each case is named for the trace, so a failing budget check shows which graph exceeded it.
    const struct {
        const char* name;
        Shape shape;
    } cases[] = {
        {"oscillating implicit", makeGraph(4, "///sin(x)*sin(y)///0///10", huge)},
        {"in and out of the frame", makeGraph(2, "t///2sin(3t)///0///1000000", band, 2, 1000000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Screen sampling with the argument 1 is checked for every case, the document only for the
        // implicit one.
        EXPECT_LE(screenRuns(c.shape, 1).evaluations, MaxGraphEvaluations);
        // The document takes 500 steps of a curve whatever its step count.
        if (makeGraphContext(c.shape).type == 4) {
            EXPECT_LE(documentRuns(c.shape, false).evaluations, MaxGraphEvaluations);
        }
    }
    // An ordinary graph is far within it and complete.
    const ScreenGraph sine = screenRuns(makeGraph(0, "sin(x)"), 1);
    EXPECT_LT(sine.evaluations, MaxGraphEvaluations / 100);
}

TEST(Graph, NoDefinitionOrNoUnitDrawsNothing) {
    // For each of the five types, an empty definition, an x unit point moved onto the origin's x
    // (zero x unit) and a y unit point moved level with the origin (zero y unit) must each draw
    // nothing.
    for (int type = 0; type <= 4; ++type) {
        const char* str = type < 2 ? "x" : "cos(t)///sin(t)///0///2pi";
        Shape empty = makeGraph(type, "");
        Shape flatX = makeGraph(type, str);
        flatX.points[3].x = flatX.points[2].x;
        Shape flatY = makeGraph(type, str);
        flatY.points[4].y = flatY.points[2].y;
        for (const Shape* s : {&empty, &flatX, &flatY}) {
            EXPECT_TRUE(documentRuns(*s, false).runs.empty()) << type;
            EXPECT_TRUE(screenRuns(*s, 10).runs.empty()) << type;
        }
    }
}

TEST(Graph, PiUnitsScaleTheAxes) {
    Shape s = makeGraph(0, "sin(x)");
    s.points[8].x = 1; // one x unit is π
    const DocumentGraph doc = documentRuns(s, false);
    // Points at or beyond the top and bottom edges are skipped; e.g. figure x 1100 is graph x 0.5,
    // so y = sin(π/2) = 1, figure y 800.
    for (const GraphPoint& p : allPoints(doc))
        if (p.y > 0 && p.y < 2000) {
            EXPECT_NEAR(gy(p.y), std::sin(gx(p.x) * Pi), 1e-9);
        }
}

TEST(Graph, DefinitionFields) {
    // The definition splits on "///" into four fields, an empty first field kept as "".
    const DefinitionFields f = splitDefinition("///x^2=y///0///2pi");
    EXPECT_EQ(f.first, "");
    EXPECT_EQ(f.second, "x^2=y");
    EXPECT_EQ(f.rangeStart, "0");
    EXPECT_EQ(f.rangeEnd, "2pi");
    // A single top-level '=' becomes lhs-(rhs); an '=' inside parentheses, or more than one '=',
    // leaves the text unchanged.
    EXPECT_EQ(implicitFunctionText("x^2+y^2=1"), "x^2+y^2-(1)");
    EXPECT_EQ(implicitFunctionText("max(x,(y=1))"), "max(x,(y=1))");
    EXPECT_EQ(implicitFunctionText("x=y=1"), "x=y=1");
}

} // namespace
