// Dashes laid along paths as a PDF dash array lays them, and arcs as curves.
#include "portable/dash_pieces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every segment is straight, with its two control points left empty. The list must hold at least
// one point, because its first element is read as the start.
PortablePath polyline(std::initializer_list<TpicPoint> points) {
    PortablePath path;
    path.start = *points.begin();
    for (auto p = points.begin() + 1; p != points.end(); ++p)
        path.segments.push_back({false, {}, {}, *p});
    return path;
}

// Straight segments are measured exactly. Each cubic curve is measured as 1000 chords, evaluated
// in Bernstein form at t = k/1000, so curved lengths come out slightly short, and the tolerances
// below allow for this.
double lengthOf(const PortablePath& path) {
    double length = 0;
    TpicPoint at = path.start;
    for (const PathSegment& s : path.segments) {
        if (!s.curve) {
            length += std::hypot(s.end.x - at.x, s.end.y - at.y);
        } else {
            TpicPoint previous = at;
            for (int k = 1; k <= 1000; ++k) {
                const double t = k / 1000.0, u = 1 - t;
                const TpicPoint p{u * u * u * at.x + 3 * u * u * t * s.control1.x +
                                      3 * u * t * t * s.control2.x + t * t * t * s.end.x,
                                  u * u * u * at.y + 3 * u * u * t * s.control1.y +
                                      3 * u * t * t * s.control2.y + t * t * t * s.end.y};
                length += std::hypot(p.x - previous.x, p.y - previous.y);
                previous = p;
            }
        }
        at = s.end;
    }
    return length;
}

TEST(DashPieces, DashesStartAtTheStartAndRunOnOverCorners) {
    // 70 on, 70 off along 100 to the right and 100 down: [0,70], [140,200] which turns the
    // corner at 100 (on 100..200 going down).
    const auto pieces = dashPieces(polyline({{0, 0}, {100, 0}, {100, 100}}), 70, 70);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].start, (TpicPoint{0, 0}));
    ASSERT_EQ(pieces[0].segments.size(), 1u);
    EXPECT_EQ(pieces[0].segments[0].end, (TpicPoint{70, 0}));
    // The second dash covers 140 to 200 along the path. Its first 40 lie on the downward edge, so
    // it starts at (100, 40).
    EXPECT_EQ(pieces[1].start, (TpicPoint{100, 40}));
    ASSERT_EQ(pieces[1].segments.size(), 1u);
    EXPECT_EQ(pieces[1].segments[0].end, (TpicPoint{100, 100}));

    // A dash spanning the corner is one piece through it.
    const auto across = dashPieces(polyline({{0, 0}, {100, 0}, {100, 100}}), 150, 10);
    ASSERT_GE(across.size(), 1u);
    ASSERT_EQ(across[0].segments.size(), 2u);
    EXPECT_EQ(across[0].segments[0].end, (TpicPoint{100, 0}));
    EXPECT_EQ(across[0].segments[1].end, (TpicPoint{100, 50}));
}

// The period is 8 + 45 = 53. Starts at 0, 53, ..., 424 fit, but the next one, at 477, is past the
// end at 450.
TEST(DashPieces, DotsOfAPenWideDashEveryPeriod) {
    const auto dots = dashPieces(polyline({{0, 0}, {450, 0}}), 8, 45);
    // Starts at 0, 53, ..., 424: nine dots, each as long as the pen is wide.
    ASSERT_EQ(dots.size(), 9u);
    for (size_t k = 0; k < dots.size(); ++k)
        EXPECT_NEAR(dots[k].start.x, 53.0 * double(k), 1e-9) << k;
    // The last dot runs from 424 to 432, inside the path, so it is not cut short.
    EXPECT_NEAR(lengthOf(dots[8]), 8, 1e-9);
}

// The curve goes from (0, 0) to (300, 0) with controls (0, 300) and (300, 300). Each period of 140
// begins one dash, which gives ceil(total / 140) pieces. The final piece may be cut off by the end
// of the path, so only the pieces before it are held to 70.
TEST(DashPieces, CurvedDashesKeepTheirLength) {
    const PortablePath curve{{0, 0}, {{true, {0, 300}, {300, 300}, {300, 0}}}};
    const double total = lengthOf(curve);
    const auto pieces = dashPieces(curve, 70, 70);
    ASSERT_EQ(pieces.size(), size_t(std::ceil(total / 140)));
    for (size_t k = 0; k + 1 < pieces.size(); ++k)
        EXPECT_NEAR(lengthOf(pieces[k]), 70, 0.05) << k;
}

TEST(DashPieces, WithoutADrawablePatternThePathIsOnePiece) {
    const PortablePath line = polyline({{0, 0}, {100, 0}});
    // A pattern whose on length is zero or negative draws nothing as dashes, so the path comes
    // back whole as a single piece.
    for (const auto& [on, off] : {std::pair{0.0, 10.0}, std::pair{-5.0, 10.0}}) {
        const auto pieces = dashPieces(line, on, off);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].segments.size(), 1u);
    }
}

// The arc spans 225 degrees, from -45 to 180, and it is laid out as three curves.
TEST(ArcPath, QuarterTurnCurvesStayOnTheEllipse) {
    Drawing arc;
    arc.form = Drawing::Form::Arc;
    arc.center = {100, 200};
    arc.rx = 300;
    arc.ry = 100;
    arc.startDegrees = -45;
    arc.endDegrees = 180;
    const PortablePath path = arcPath(arc);
    ASSERT_EQ(path.segments.size(), 3u);
    EXPECT_NEAR(path.start.x, 100 + 300 * std::cos(-M_PI / 4), 1e-9);
    EXPECT_NEAR(path.start.y, 200 + 100 * std::sin(-M_PI / 4), 1e-9);
    // At 180 degrees the point is the centre moved left by rx: x = 100 - 300 = -200, with y
    // staying at 200.
    EXPECT_NEAR(path.segments.back().end.x, -200, 1e-9);
    EXPECT_NEAR(path.segments.back().end.y, 200, 1e-9);
    // The middle of every curve is within a thousandth of the radius of the ellipse.
    TpicPoint at = path.start;
    for (const PathSegment& s : path.segments) {
        // The point of a cubic curve at t = 1/2 is (P0 + 3 P1 + 3 P2 + P3) / 8. Dividing its
        // offset from the centre by the two radii puts it on the unit circle, where u² + v² = 1.
        const TpicPoint mid{(at.x + 3 * s.control1.x + 3 * s.control2.x + s.end.x) / 8,
                            (at.y + 3 * s.control1.y + 3 * s.control2.y + s.end.y) / 8};
        const double u = (mid.x - 100) / 300, v = (mid.y - 200) / 100;
        EXPECT_NEAR(u * u + v * v, 1, 1e-3);
        at = s.end;
    }
}

} // namespace
