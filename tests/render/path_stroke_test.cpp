// Recorded paths, arcs built from Bezier quarters, and dash patterns walked along
// polylines.
#include "render/path_stroke.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

using namespace render_test;

namespace {

TPath triangle() {
    TPath path;
    path.Add({{10, 10}, ptMoveTo, false});
    path.Add({{50, 10}, ptLineTo, false});
    path.Add({{30, 40}, ptLineTo, true});
    return path;
}

} // namespace

TEST(TPathTest, ClosedTriangleReplaysAndSurvivesAStream) {
    const TPath path = triangle();
    std::stringstream stream;
    path.SaveToStream(stream);
    EXPECT_EQ(stream.str().size(), 4u + 3 * 8 + 3);
    TPath back;
    back.LoadFromStream(stream);
    EXPECT_EQ(back.PathInfo.Count, 3);
    EXPECT_EQ(back.PathInfo.Points, path.PathInfo.Points);
    EXPECT_EQ(back.PathInfo.Types,
              (std::vector<uint8_t>{PathMoveTo, PathLineTo, PathLineTo | PathCloseFigure}));

    // Replayed and stroked, the closing side from (30,40) back to (10,10) is drawn too.
    Canvas canvas(60, 60);
    back.DrawStroke(canvas);
    EXPECT_NE(canvas.pixel(20, 25), White); // on the closing side
    EXPECT_EQ(canvas.pixel(30, 25), White); // inside, not filled
    canvas.setBrushColor(0);
    back.DrawFill(canvas);
    EXPECT_NE(canvas.pixel(30, 25), White);
}

TEST(TPathTest, BadIndicesAndShortStreamsRaiseEPathError) {
    TPath path = triangle();
    try {
        path.GetPoint(path.GetCount());
        FAIL() << "no exception";
    } catch (const EPathError& e) {
        EXPECT_STREQ(e.what(), "TPath.GetPoint: Index is Out of Range");
    }
    try {
        path.SetPoint(-1, {});
        FAIL() << "no exception";
    } catch (const EPathError& e) {
        EXPECT_STREQ(e.what(), "TPath.SetPoint: Index is Out of Range");
    }
    std::stringstream shortStream;
    path.SaveToStream(shortStream);
    std::string bytes = shortStream.str();
    bytes.pop_back();
    std::stringstream truncated(bytes);
    EXPECT_THROW(path.LoadFromStream(truncated), EPathError);
    EXPECT_EQ(path.GetCount(), 3); // a failed load keeps the path
}

TEST(TPathTest, SetPointChangesFigureAndCloseFlag) {
    TPath path = triangle();
    path.SetPoint(1, {{70, 80}, ptBezierTo, true});
    const TPointInfo info = path.GetPoint(1);
    EXPECT_EQ(info.Point, (TPoint{70, 80}));
    EXPECT_EQ(info.Figure, ptBezierTo);
    EXPECT_TRUE(info.CloseFigure);
    path.Clear();
    EXPECT_EQ(path.GetCount(), 0);
    EXPECT_TRUE(path.PathInfo.Points.empty());
}

TEST(ArcPathTest, QuarterArcControlPointsLieOnTheTangents) {
    Canvas canvas;
    canvas.beginPath();
    // Radius 10000 so that rounding hides nothing of 0.5523 radii.
    AddArcSegment(canvas, true, std::numbers::pi / 2, 0, 10000, 10000, 0, 0);
    canvas.endPath();
    const CanvasPathData& d = canvas.pathData();
    ASSERT_EQ(d.points.size(), 4u);
    EXPECT_EQ(d.types,
              (std::vector<uint8_t>{PathMoveTo, PathBezierTo, PathBezierTo, PathBezierTo}));
    EXPECT_EQ(d.points[0], (TPoint{10000, 0}));
    EXPECT_EQ(d.points[3], (TPoint{0, -10000})); // counterclockwise on screen: upwards
    EXPECT_EQ(d.points[1].X, 10000);
    EXPECT_NEAR(d.points[1].Y, -5523, 1);
    EXPECT_NEAR(d.points[2].X, 5523, 1);
    EXPECT_EQ(d.points[2].Y, -10000);
}

TEST(ArcPathTest, FullEllipseIsFourClosedQuartersAndFlattensNearTheCurve) {
    Canvas canvas;
    canvas.beginPath();
    AddEllipse(canvas, 0, 0, 201, 101); // rx 100, ry 50, centre (100, 50)
    canvas.endPath();
    const CanvasPathData& d = canvas.pathData();
    ASSERT_EQ(d.points.size(), 13u);
    EXPECT_EQ(d.types.front(), PathMoveTo);
    EXPECT_EQ(d.types.back(), PathBezierTo | PathCloseFigure);
    EXPECT_EQ(d.points.front(), (TPoint{200, 50}));
    EXPECT_EQ(d.points.back(), d.points.front());

    canvas.flattenPath();
    TPath flat;
    flat.LoadFromCanvas(canvas);
    ASSERT_GT(flat.GetCount(), 20);
    for (int i = 0; i < flat.GetCount(); ++i) {
        const TPointInfo p = flat.GetPoint(i);
        EXPECT_NE(p.Figure, ptBezierTo);
        const double ex = (p.Point.X - 100) / 100.0, ey = (p.Point.Y - 50) / 50.0;
        EXPECT_NEAR(std::hypot(ex, ey), 1.0, 0.02) << "point " << i;
    }
    EXPECT_TRUE(flat.GetPoint(flat.GetCount() - 1).CloseFigure);
}

TEST(ArcPathTest, AddArcRunsCounterclockwiseFromStartRayToEndRay) {
    Canvas canvas;
    canvas.beginPath();
    // From the ray to the right round through the top to the ray to the left: half a turn.
    AddArc(canvas, 0, 0, 21, 21, 20, 10, 0, 10);
    canvas.endPath();
    const CanvasPathData& d = canvas.pathData();
    ASSERT_EQ(d.points.size(), 7u);
    EXPECT_EQ(d.points.front(), (TPoint{20, 10}));
    EXPECT_EQ(d.points[3], (TPoint{10, 0}));
    EXPECT_EQ(d.points.back(), (TPoint{0, 10}));
}

TEST(StrokePatternTest, DashesOfAPatternAlongALine) {
    // Pattern (1, 1) × width 4 on 20 pixels: dashes 0-4, 8-12, 16-20.
    Canvas canvas(40, 20);
    canvas.setPenColor(0);
    StrokePattern({{0, 10}, {20, 10}}, canvas, true, {1, 1}, 4);
    EXPECT_EQ(rowRuns(canvas, 10), (std::vector<std::pair<int, int>>{{0, 4}, {8, 4}, {16, 4}}));
    EXPECT_EQ(columnInk(canvas, 1), 4); // the geometric pen's width
}

TEST(StrokePatternTest, DashesTurnCornersAndEmptyInputsDrawNothing) {
    Canvas canvas(60, 60);
    // A dash of 30 pixels running round the corner at (20, 10), a gap of 10, a dash.
    StrokePattern({{0, 10}, {20, 10}, {20, 40}}, canvas, true, {30, 10}, 1);
    EXPECT_NE(canvas.pixel(10, 10), White);
    EXPECT_NE(canvas.pixel(20, 15), White);
    EXPECT_EQ(canvas.pixel(20, 25), White); // the gap from length 30 to 40
    EXPECT_NE(canvas.pixel(20, 35), White);
    Canvas empty(20, 20);
    StrokePattern({}, empty, true, {1, 1}, 2);
    StrokePattern({{5, 5}}, empty, true, {1, 1}, 2);
    EXPECT_FALSE(anyInk(empty));
}

TEST(StrokePatternTest, OnlyDashesThatCanBeSeenAreDrawnAndThePatternKeepsItsPhase) {
    // A line of two hundred million pixels through a 100-pixel image: a whole number of
    // periods (16) before the image, so its dashes fall where those of the short line do.
    Canvas longLine(100, 20), shortLine(100, 20);
    const size_t drawn =
        StrokePattern({{-100000000, 10}, {100000000, 10}}, longLine, true, {4, 4}, 2);
    StrokePattern({{0, 10}, {100, 10}}, shortLine, true, {4, 4}, 2);
    EXPECT_LE(drawn, 10u);
    EXPECT_EQ(rowRuns(longLine, 10), rowRuns(shortLine, 10));
    EXPECT_EQ(rowRuns(longLine, 10).size(), 7u);

    // A path that leaves the image and comes back: each visible piece keeps the phase of
    // the whole path (the detour is 2 × 1e8 pixels, a whole number of periods).
    Canvas detour(100, 20), straight(100, 20);
    StrokePattern({{0, 10}, {40, 10}, {40, 100000010}, {40, 10}, {100, 10}}, detour, true, {4, 4},
                  2);
    StrokePattern({{0, 10}, {100, 10}}, straight, true, {4, 4}, 2);
    auto after = [](std::vector<std::pair<int, int>> runs) { // past the turn at x = 40
        std::erase_if(runs, [](auto run) { return run.first < 44; });
        return runs;
    };
    EXPECT_EQ(after(rowRuns(detour, 10)), after(rowRuns(straight, 10)));
    EXPECT_EQ(after(rowRuns(detour, 10)).size(), 4u);

    // Nothing of a path wholly outside the image is drawn.
    Canvas outside(100, 20);
    EXPECT_EQ(StrokePattern({{-500000, -500000}, {500000, -500000}, {500000, -400}}, outside, true,
                            {1, 1}, 3),
              0u);
}

TEST(StrokePatternTest, StrokeFiguresClosesClosedFiguresAndSkipsSinglePoints) {
    Canvas canvas(60, 60);
    TPath path = triangle();
    path.Add({{55, 55}, ptMoveTo, false}); // a figure of one point
    StrokeFigures(path, canvas, 1, true, {50, 0});
    EXPECT_NE(canvas.pixel(20, 25), White); // the closing side
    EXPECT_EQ(canvas.pixel(55, 55), White);
}
