// Function graphs in documents: the curve's runs as tpic paths.
#include "document/write_graph.h"
#include "graphs/graph_paths.h"
#include "model/polyline_conversion.h"
#include "writer_fixture.h"

#include "../graphs/graph_test_shapes.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// One tpic path: the points of consecutive "pa" lines and the line that ends them.
struct Path {
    std::vector<Point> points;
    std::string end; // the special after the points
};

class GraphWriteTest : public WriterTest {
  protected:
    // Adds the shape and writes the whole document. It then keeps lines from index 3 up to, but
    // not including, the last line, and drops the "% " record lines. What remains is the special
    // lines the graph produced.
    std::vector<std::string> graphTex(const Shape& s) {
        add(s);
        const std::vector<std::string> all =
            splitLines(documentText(fig, documentWriterContext(settings, colors)), "\n");
        std::vector<std::string> out;
        // rfind with position 0 only matches at the start, so this tests whether the line begins
        // with "% ".
        for (size_t i = 3; i + 1 < all.size(); ++i)
            if (all[i].rfind("% ", 0) != 0) out.push_back(all[i]);
        return out;
    }

    // A "pa" line adds a point. The first non-"pa" line after some points closes the path and
    // becomes its end. Non-"pa" lines with no points pending, such as the pen line, are skipped,
    // and trailing points with no closing line are dropped. For example, {"pn 8", pa(0,100),
    // pa(100,0), "fp"} gives one path of two points ending in "fp".
    static std::vector<Path> paths(const std::vector<std::string>& lines) {
        std::vector<Path> out;
        Path current;
        for (const std::string& line : lines) {
            int x, y;
            // sscanf counts only the conversions, so a result of 2 means both coordinates were
            // read.
            if (std::sscanf(line.c_str(), "\\special{pa %d %d}%%", &x, &y) == 2) {
                current.points.push_back({x, y});
            } else if (!current.points.empty()) {
                current.end = line;
                out.push_back(current);
                current = {};
            }
        }
        return out;
    }
};

// A 100 × 100 frame with the origin at its bottom-left corner and units of 100.
GraphLayout unitSquare() {
    GraphLayout l;
    l.bottomRight = {100, 100};
    l.origin = {0, 100};
    l.xUnit = l.yUnit = 100;
    return l;
}

// With unitSquare, x = 0 maps to (0, 100) and x = 1 to (100, 0). The figure's y grows downward
// from the origin at the frame's bottom-left.
TEST_F(GraphWriteTest, StraightLineIsOneSolidPath) {
    EXPECT_EQ(
        graphTex(makeGraph(0, "x", unitSquare())),
        (std::vector<std::string>{"\\special{pn 8}%", pa(0, 100), pa(100, 0), "\\special{fp}%"}));
}

// texOf writes only the pen line for a graph. The curve itself appears only in the full document
// that graphTex writes.
TEST_F(GraphWriteTest, WithoutTheGraphHookOnlyThePenIsWritten) {
    EXPECT_EQ(texOf(makeGraph(0, "x", unitSquare())),
              (std::vector<std::string>{"\\special{pn 8}%"}));
}

// points[5].x and points[6].x narrow the domain to 600..1400. The curve then splits into left,
// domain and right paths: the outer parts end with the style of the line code (ip, sp 0.070 or dt
// 0.045), while the domain part always ends in fp.
TEST_F(GraphWriteTest, OutOfDomainPartsTakeTheirStyle) {
    struct Case {
        int lineCode;
        std::string outerEnd;
        std::string domainEnd;
    };
    for (const Case& c :
         {Case{4, "\\special{ip}%", "\\special{fp}%"}, Case{5, "\\special{ip}%", "\\special{fp}%"},
          Case{3, "\\special{sp 0.070}%", "\\special{fp}%"},
          Case{1, "\\special{dt 0.045}%", "\\special{fp}%"}}) {
        fig.freeAllShapes();
        Shape s = makeGraph(0, "x^2/2", {}, c.lineCode);
        s.points[5].x = 600;
        s.points[6].x = 1400;
        const std::vector<Path> p = paths(graphTex(s));
        ASSERT_EQ(p.size(), 3u) << c.lineCode;
        EXPECT_EQ(p[0].end, c.outerEnd) << c.lineCode;
        EXPECT_EQ(p[1].end, c.domainEnd) << c.lineCode;
        EXPECT_EQ(p[2].end, c.outerEnd) << c.lineCode;
        // The left part is written from the domain start outwards.
        EXPECT_EQ(p[0].points.front().x, 600) << c.lineCode;
        EXPECT_EQ(p[1].points.front().x, 600) << c.lineCode;
        EXPECT_EQ(p[1].points.back().x, 1400) << c.lineCode;
        EXPECT_EQ(p[2].points.front().x, 1400) << c.lineCode;
    }
}

// No step between neighbouring points jumps 2000 or more in y. Near each pole the curve is split
// into separate paths instead of being joined across the gap.
TEST_F(GraphWriteTest, TangentHasNoVerticalLineAtItsPoles) {
    for (const Path& p : paths(graphTex(makeGraph(0, "tan(x)"))))
        for (size_t i = 1; i < p.points.size(); ++i)
            EXPECT_LT(std::abs(p.points[i].y - p.points[i - 1].y), 2000);
}

// Checked for a function of x (type 0) and a parametric curve (type 2). Without winDviPro the
// curve is one path of more than 101 points. With it, the curve is cut into paths of at most 101
// points, each starting at the previous path's last point so that no gap appears.
TEST_F(GraphWriteTest, WinDviProCutsLongPathsIntoPieces) {
    for (int type : {0, 2}) {
        const char* str = type == 0 ? "sin(x)" : "cos(t)///sin(t)///0///2pi";
        fig.freeAllShapes();
        settings.winDviPro = false;
        const std::vector<Path> whole = paths(graphTex(makeGraph(type, str)));
        ASSERT_EQ(whole.size(), 1u) << type;
        EXPECT_GT(whole[0].points.size(), 101u) << type;

        fig.freeAllShapes();
        settings.winDviPro = true;
        const std::vector<Path> cut = paths(graphTex(makeGraph(type, str)));
        ASSERT_GT(cut.size(), 1u) << type;
        for (size_t i = 0; i < cut.size(); ++i) {
            EXPECT_LE(cut[i].points.size(), 101u) << type;
            if (i > 0) {
                EXPECT_EQ(cut[i].points.front(), cut[i - 1].points.back()) << type;
            }
        }
    }
}

// The samples imply a circle of radius 200. Its length is 2π·200 ≈ 1257, which gives about 39
// points, with 3 points of slack.
TEST_F(GraphWriteTest, SplineCurvesAreCurvePaths) {
    const std::vector<Path> p = paths(graphTex(makeGraph(2, "cos(t)///sin(t)///0///2pi", {}, 3)));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].end, "\\special{fp}%");
    // A spline through the samples, one point per 32 units of its length.
    EXPECT_NEAR(double(p[0].points.size()), 2 * 3.14159 * 200 / 32, 3);
}

// Every written point lies within 2 units of the circle of radius 200 about (1000, 1000).
TEST_F(GraphWriteTest, ImplicitCircleIsWrittenOnTheCircle) {
    const std::vector<Path> p = paths(graphTex(makeGraph(4, "///x^2+y^2=1///0///10")));
    ASSERT_FALSE(p.empty());
    for (const Path& path : p)
        for (const Point& q : path.points)
            EXPECT_NEAR(std::hypot(q.x - 1000, q.y - 1000), 200, 2);
}

// The first case gives points[3] the same x as points[2]; the second has empty definition fields.
// Neither writes any path.
TEST_F(GraphWriteTest, NothingForAnEmptyDefinitionOrAZeroUnit) {
    Shape flat = makeGraph(0, "x");
    flat.points[3].x = flat.points[2].x;
    EXPECT_TRUE(paths(graphTex(flat)).empty());
    fig.freeAllShapes();
    EXPECT_TRUE(paths(graphTex(makeGraph(2, "///"))).empty());
}

// Converting entry 1 keeps the graph and appends one polyline. Its points are the written straight
// line's, (0,100) and (100,0).
TEST_F(GraphWriteTest, ConvertingTurnsTheCurveIntoPolylines) {
    add(makeGraph(0, "x", unitSquare()));
    appendConvertedPolylines(
        fig, 1, [this](const Shape& s) { return graphPolylinePaths(s, settings.winDviPro); });
    ASSERT_EQ(fig.shapeCount, 2);
    const Shape* line = fig.shapeAt(2);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->kind, ShapeKind::Polyline);
    ASSERT_EQ(line->pointCount, 2);
    EXPECT_EQ(line->points[0], (Point{0, 100}));
    EXPECT_EQ(line->points[1], (Point{100, 0}));
}

// In figure units (GRIDLENGTH 0, no offset) a converted graph runs through the points
// its document writes, path by path: both walk the runs the same way.
TEST_F(GraphWriteTest, ConvertedPathsAreTheWrittenPaths) {
    // Line code 5 with the domain narrowed to 600..1400, as in the out-of-domain test.
    Shape narrow = makeGraph(0, "x^2/2", {}, 5); // spline parts outside the domain
    narrow.points[5].x = 600;
    narrow.points[6].x = 1400;
    const struct {
        Shape graph;
        bool windvipro;
    } cases[] = {
        {makeGraph(0, "sin(x)"), false},
        {makeGraph(0, "sin(x)"), true},
        {narrow, false},
        {makeGraph(2, "cos(t)///sin(2*t)///0///2pi"), true},
        {makeGraph(2, "cos(t)///sin(t)///0///2pi", {}, 3), false},
        {makeGraph(4, "///x^2+y^2=1///0///10"), false},
    };
    for (const auto& c : cases) {
        fig.freeAllShapes();
        settings.winDviPro = c.windvipro;
        const std::vector<Path> written = paths(graphTex(c.graph));
        std::vector<PointList> converted = graphPolylinePaths(c.graph, c.windvipro);
        // Empty lists are dropped because paths() only ever records a path that has points.
        std::erase_if(converted, [](const PointList& p) { return p.empty(); });
        ASSERT_EQ(converted.size(), written.size()) << c.graph.text;
        ASSERT_FALSE(written.empty()) << c.graph.text;
        for (size_t i = 0; i < written.size(); ++i)
            EXPECT_EQ(converted[i], written[i].points) << c.graph.text << " path " << i;
    }
}

} // namespace
