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

RecordedPath triangle() {
    RecordedPath path;
    path.add({{10, 10}, PathStep::MoveTo, false});
    path.add({{50, 10}, PathStep::LineTo, false});
    path.add({{30, 40}, PathStep::LineTo, true});
    return path;
}

} // namespace

TEST(RecordedPathTest, ClosedTriangleReplaysAndSurvivesAStream) {
    const RecordedPath path = triangle();
    std::stringstream stream;
    path.saveToStream(stream);
    EXPECT_EQ(stream.str().size(), 4u + 3 * 8 + 3);
    RecordedPath back;
    back.loadFromStream(stream);
    EXPECT_EQ(back.data.count, 3);
    EXPECT_EQ(back.data.points, path.data.points);
    EXPECT_EQ(back.data.types,
              (std::vector<uint8_t>{PathMoveTo, PathLineTo, PathLineTo | PathCloseFigure}));

    // Replayed and stroked, the closing side from (30,40) back to (10,10) is drawn too.
    Canvas canvas(60, 60);
    back.drawStroke(canvas);
    EXPECT_NE(canvas.pixel(20, 25), White); // on the closing side
    EXPECT_EQ(canvas.pixel(30, 25), White); // inside, not filled
    canvas.setBrushColor(0);
    back.drawFill(canvas);
    EXPECT_NE(canvas.pixel(30, 25), White);
}

TEST(RecordedPathTest, BadIndicesAndShortStreamsRaisePathError) {
    RecordedPath path = triangle();
    try {
        path.point(path.count());
        FAIL() << "no exception";
    } catch (const PathError& e) {
        EXPECT_STREQ(e.what(), "TPath.GetPoint: Index is Out of Range");
    }
    try {
        path.setPoint(-1, {});
        FAIL() << "no exception";
    } catch (const PathError& e) {
        EXPECT_STREQ(e.what(), "TPath.SetPoint: Index is Out of Range");
    }
    std::stringstream shortStream;
    path.saveToStream(shortStream);
    std::string bytes = shortStream.str();
    bytes.pop_back();
    std::stringstream truncated(bytes);
    EXPECT_THROW(path.loadFromStream(truncated), PathError);
    EXPECT_EQ(path.count(), 3); // a failed load keeps the path
}

TEST(RecordedPathTest, SetPointChangesFigureAndCloseFlag) {
    RecordedPath path = triangle();
    path.setPoint(1, {{70, 80}, PathStep::BezierTo, true});
    const PathPoint info = path.point(1);
    EXPECT_EQ(info.point, (Point{70, 80}));
    EXPECT_EQ(info.step, PathStep::BezierTo);
    EXPECT_TRUE(info.closesFigure);
    path.clear();
    EXPECT_EQ(path.count(), 0);
    EXPECT_TRUE(path.data.points.empty());
}

TEST(ArcPathTest, QuarterArcControlPointsLieOnTheTangents) {
    Canvas canvas;
    canvas.beginPath();
    // Radius 10000 so that rounding hides nothing of 0.5523 radii.
    addArcSegment(canvas, true, std::numbers::pi / 2, 0, 10000, 10000, 0, 0);
    canvas.endPath();
    const CanvasPathData& d = canvas.pathData();
    ASSERT_EQ(d.points.size(), 4u);
    EXPECT_EQ(d.types,
              (std::vector<uint8_t>{PathMoveTo, PathBezierTo, PathBezierTo, PathBezierTo}));
    EXPECT_EQ(d.points[0], (Point{10000, 0}));
    EXPECT_EQ(d.points[3], (Point{0, -10000})); // counterclockwise on screen: upwards
    EXPECT_EQ(d.points[1].x, 10000);
    EXPECT_NEAR(d.points[1].y, -5523, 1);
    EXPECT_NEAR(d.points[2].x, 5523, 1);
    EXPECT_EQ(d.points[2].y, -10000);
}

TEST(ArcPathTest, FullEllipseIsFourClosedQuartersAndFlattensNearTheCurve) {
    Canvas canvas;
    canvas.beginPath();
    addEllipse(canvas, 0, 0, 201, 101); // rx 100, ry 50, centre (100, 50)
    canvas.endPath();
    const CanvasPathData& d = canvas.pathData();
    ASSERT_EQ(d.points.size(), 13u);
    EXPECT_EQ(d.types.front(), PathMoveTo);
    EXPECT_EQ(d.types.back(), PathBezierTo | PathCloseFigure);
    EXPECT_EQ(d.points.front(), (Point{200, 50}));
    EXPECT_EQ(d.points.back(), d.points.front());

    canvas.flattenPath();
    RecordedPath flat;
    flat.loadFromCanvas(canvas);
    ASSERT_GT(flat.count(), 20);
    for (int i = 0; i < flat.count(); ++i) {
        const PathPoint p = flat.point(i);
        EXPECT_NE(p.step, PathStep::BezierTo);
        const double ex = (p.point.x - 100) / 100.0, ey = (p.point.y - 50) / 50.0;
        EXPECT_NEAR(std::hypot(ex, ey), 1.0, 0.02) << "point " << i;
    }
    EXPECT_TRUE(flat.point(flat.count() - 1).closesFigure);
}

TEST(ArcPathTest, AddArcRunsCounterclockwiseFromStartRayToEndRay) {
    Canvas canvas;
    canvas.beginPath();
    // From the ray to the right round through the top to the ray to the left: half a turn.
    addArc(canvas, 0, 0, 21, 21, 20, 10, 0, 10);
    canvas.endPath();
    const CanvasPathData& d = canvas.pathData();
    ASSERT_EQ(d.points.size(), 7u);
    EXPECT_EQ(d.points.front(), (Point{20, 10}));
    EXPECT_EQ(d.points[3], (Point{10, 0}));
    EXPECT_EQ(d.points.back(), (Point{0, 10}));
}

TEST(StrokePatternTest, DashesOfAPatternAlongALine) {
    // Pattern (1, 1) × width 4 on 20 pixels: dashes 0-4, 8-12, 16-20.
    Canvas canvas(40, 20);
    canvas.setPenColor(0);
    strokePattern({{0, 10}, {20, 10}}, canvas, true, {1, 1}, 4);
    EXPECT_EQ(rowRuns(canvas, 10), (std::vector<std::pair<int, int>>{{0, 4}, {8, 4}, {16, 4}}));
    EXPECT_EQ(columnInk(canvas, 1), 4); // the geometric pen's width
}

TEST(StrokePatternTest, DashesTurnCornersAndEmptyInputsDrawNothing) {
    Canvas canvas(60, 60);
    // A dash of 30 pixels running round the corner at (20, 10), a gap of 10, a dash.
    strokePattern({{0, 10}, {20, 10}, {20, 40}}, canvas, true, {30, 10}, 1);
    EXPECT_NE(canvas.pixel(10, 10), White);
    EXPECT_NE(canvas.pixel(20, 15), White);
    EXPECT_EQ(canvas.pixel(20, 25), White); // the gap from length 30 to 40
    EXPECT_NE(canvas.pixel(20, 35), White);
    Canvas empty(20, 20);
    strokePattern({}, empty, true, {1, 1}, 2);
    strokePattern({{5, 5}}, empty, true, {1, 1}, 2);
    EXPECT_FALSE(anyInk(empty));
}

TEST(StrokePatternTest, OnlyDashesThatCanBeSeenAreDrawnAndThePatternKeepsItsPhase) {
    // A line of two hundred million pixels through a 100-pixel image: a whole number of
    // periods (16) before the image, so its dashes fall where those of the short line do.
    Canvas longLine(100, 20), shortLine(100, 20);
    const size_t drawn =
        strokePattern({{-100000000, 10}, {100000000, 10}}, longLine, true, {4, 4}, 2);
    strokePattern({{0, 10}, {100, 10}}, shortLine, true, {4, 4}, 2);
    EXPECT_LE(drawn, 10u);
    EXPECT_EQ(rowRuns(longLine, 10), rowRuns(shortLine, 10));
    EXPECT_EQ(rowRuns(longLine, 10).size(), 7u);

    // A path that leaves the image and comes back: each visible piece keeps the phase of
    // the whole path (the detour is 2 × 1e8 pixels, a whole number of periods).
    Canvas detour(100, 20), straight(100, 20);
    strokePattern({{0, 10}, {40, 10}, {40, 100000010}, {40, 10}, {100, 10}}, detour, true, {4, 4},
                  2);
    strokePattern({{0, 10}, {100, 10}}, straight, true, {4, 4}, 2);
    auto after = [](std::vector<std::pair<int, int>> runs) { // past the turn at x = 40
        std::erase_if(runs, [](auto run) { return run.first < 44; });
        return runs;
    };
    EXPECT_EQ(after(rowRuns(detour, 10)), after(rowRuns(straight, 10)));
    EXPECT_EQ(after(rowRuns(detour, 10)).size(), 4u);

    // Nothing of a path wholly outside the image is drawn.
    Canvas outside(100, 20);
    EXPECT_EQ(strokePattern({{-500000, -500000}, {500000, -500000}, {500000, -400}}, outside, true,
                            {1, 1}, 3),
              0u);
}

TEST(StrokePatternTest, StrokeFiguresClosesClosedFiguresAndSkipsSinglePoints) {
    Canvas canvas(60, 60);
    RecordedPath path = triangle();
    path.add({{55, 55}, PathStep::MoveTo, false}); // a figure of one point
    strokeFigures(path, canvas, 1, true, {50, 0});
    EXPECT_NE(canvas.pixel(20, 25), White); // the closing side
    EXPECT_EQ(canvas.pixel(55, 55), White);
}
