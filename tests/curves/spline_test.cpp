// Spline curves: the shape of the curve (an interpolating natural cubic in chord length)
// and what each sampling mode hands to the screen, the extents, documents and arrow heads.
#include "curves/spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

PointList splineOf(const PointList& controls, SplineMode mode, int unitsPerPixel = 1) {
    return SplinePoints(controls.data(), static_cast<int>(controls.size()), mode, unitsPerPixel);
}

std::string show(const PointList& points) {
    std::string text;
    for (const Point& p : points)
        text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return text;
}

// Irregular spacing and sharp turns: the cases where a slip in the elimination shows.
const PointList Zigzag = {{0, 0}, {400, 900}, {500, 100}, {1600, 300}, {1700, 1500}, {300, 1400}};
const PointList Closed = {{0, 0}, {1000, 0}, {1000, 1000}, {200, 700}, {0, 0}};
const PointList Arch = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};

// One-sided differences that are exact for cubics, so a piece can be differentiated at its
// end from samples inside that piece alone. dir = -1 looks left of s, +1 right.
struct Derivatives {
    double dx, dy, ddx, ddy;
};
Derivatives derivativesAt(const NaturalSpline& spline, double s, int dir) {
    const double h = 1e-3 * dir;
    CurvePoint f[4];
    for (int k = 0; k < 4; ++k)
        f[k] = spline.evaluate(s + k * h);
    auto first = [&](double CurvePoint::*c) {
        return (-11 * (f[0].*c) + 18 * (f[1].*c) - 9 * (f[2].*c) + 2 * (f[3].*c)) / (6 * h);
    };
    auto second = [&](double CurvePoint::*c) {
        return (2 * (f[0].*c) - 5 * (f[1].*c) + 4 * (f[2].*c) - (f[3].*c)) / (h * h);
    };
    return {first(&CurvePoint::x), first(&CurvePoint::y), second(&CurvePoint::x),
            second(&CurvePoint::y)};
}

TEST(NaturalSpline, InterpolatesWithContinuousCurvatureAndStraightEnds) {
    for (const PointList& controls :
         {Zigzag, Closed, Arch, PointList{{0, 0}, {30, 40}, {100, 0}}}) {
        SCOPED_TRACE(show(controls));
        NaturalSpline spline;
        ASSERT_TRUE(spline.prepare(controls.data(), static_cast<int>(controls.size())));

        // The parameter is the chord length run so far, as a fraction of the whole.
        double run = 0, total = 0;
        for (size_t k = 1; k < controls.size(); ++k)
            total +=
                std::hypot(controls[k].x - controls[k - 1].x, controls[k].y - controls[k - 1].y);
        EXPECT_NEAR(spline.length(), total, 1e-9);
        const std::vector<double>& t = spline.knots();
        ASSERT_EQ(t.size(), controls.size());
        for (size_t k = 0; k < controls.size(); ++k) {
            if (k > 0)
                run += std::hypot(controls[k].x - controls[k - 1].x,
                                  controls[k].y - controls[k - 1].y);
            EXPECT_NEAR(t[k], run / total, 1e-12);
            // Through every control point, exactly once rounded.
            EXPECT_EQ(spline.at(run / total), controls[k]) << "knot " << k;
        }
        EXPECT_EQ(t.back(), 1.0);

        // Tolerances are relative to the size of the curvature of the case.
        double scale = 0;
        for (size_t k = 1; k + 1 < t.size(); ++k) {
            const Derivatives left = derivativesAt(spline, t[k], -1);
            scale = std::max({scale, std::abs(left.ddx), std::abs(left.ddy)});
        }
        const double slopeTolerance = 1e-6 * scale, curvatureTolerance = 1e-4 * scale;
        for (size_t k = 1; k + 1 < t.size(); ++k) {
            SCOPED_TRACE("knot " + std::to_string(k));
            const Derivatives left = derivativesAt(spline, t[k], -1);
            const Derivatives right = derivativesAt(spline, t[k], +1);
            EXPECT_NEAR(left.dx, right.dx, slopeTolerance);
            EXPECT_NEAR(left.dy, right.dy, slopeTolerance);
            EXPECT_NEAR(left.ddx, right.ddx, curvatureTolerance);
            EXPECT_NEAR(left.ddy, right.ddy, curvatureTolerance);
        }
        const Derivatives start = derivativesAt(spline, 0.0, +1);
        const Derivatives end = derivativesAt(spline, 1.0, -1);
        EXPECT_NEAR(start.ddx, 0, curvatureTolerance);
        EXPECT_NEAR(start.ddy, 0, curvatureTolerance);
        EXPECT_NEAR(end.ddx, 0, curvatureTolerance);
        EXPECT_NEAR(end.ddy, 0, curvatureTolerance);
    }
}

TEST(SplinePoints, CollinearControlsStayOnTheirLine) {
    // Uneven spacing, a 3-4-5 slope, and a line that turns back on itself.
    const PointList cases[] = {{{0, 0}, {10, 0}, {100, 0}},
                               {{0, 0}, {300, 400}, {900, 1200}, {960, 1280}},
                               {{0, 0}, {1000, 0}, {400, 0}}};
    for (const PointList& controls : cases) {
        SCOPED_TRACE(show(controls));
        const Point a = controls.front(), b = controls[1];
        for (SplineMode mode : {SplineMode::Screen, SplineMode::Path}) {
            for (const Point& p : splineOf(controls, mode)) {
                // Distance from the line a-b times |b-a|; rounding moves a point by < 1.
                const double cross =
                    double(b.x - a.x) * (p.y - a.y) - double(b.y - a.y) * (p.x - a.x);
                EXPECT_LE(std::abs(cross) / std::hypot(b.x - a.x, b.y - a.y), 0.75)
                    << "mode " << mode << " point " << show({p});
            }
        }
    }
}

TEST(SplinePoints, PathStepsEvery32UnitsOfChordAndEndsOnTheLastPoint) {
    // On a straight line the curve runs at constant speed, so the path points fall at
    // multiples of 32 from the start, then the end itself.
    for (int length : {22, 31, 32, 33, 40, 64, 100, 1000}) {
        SCOPED_TRACE("length " + std::to_string(length));
        const PointList controls = {{0, 0}, {length / 3, 0}, {length, 0}};
        PointList expected;
        for (int at = 0; at < length; at += 32)
            expected.push_back({at, 0});
        expected.push_back({length, 0});
        EXPECT_EQ(show(splineOf(controls, SplineMode::Path)), show(expected));
    }
    // A short curve that bends still gets only its two ends.
    EXPECT_EQ(show(splineOf({{0, 0}, {10, 6}, {20, 0}}, SplineMode::Path)),
              show({{0, 0}, {20, 0}}));
}

TEST(SplinePoints, RepeatedControlPointDoesNotBendTheCurve) {
    const PointList plain = {{0, 0}, {400, 900}, {500, 100}, {1600, 300}};
    const PointList repeated[] = {
        {{0, 0}, {400, 900}, {400, 900}, {500, 100}, {1600, 300}},
        {{0, 0}, {0, 0}, {400, 900}, {500, 100}, {1600, 300}, {1600, 300}},
        {{0, 0}, {400, 900}, {500, 100}, {500, 100}, {500, 100}, {1600, 300}}};
    NaturalSpline expected;
    ASSERT_TRUE(expected.prepare(plain.data(), static_cast<int>(plain.size())));
    for (const PointList& controls : repeated) {
        SCOPED_TRACE(show(controls));
        NaturalSpline spline;
        ASSERT_TRUE(spline.prepare(controls.data(), static_cast<int>(controls.size())));
        EXPECT_EQ(spline.controls(), plain);
        for (double s = 0; s <= 1; s += 0.01) {
            const CurvePoint p = spline.evaluate(s), q = expected.evaluate(s);
            EXPECT_NEAR(p.x, q.x, 1e-9);
            EXPECT_NEAR(p.y, q.y, 1e-9);
        }
        EXPECT_EQ(splineOf(controls, SplineMode::Path), splineOf(plain, SplineMode::Path));
        EXPECT_EQ(splineOf(controls, SplineMode::ArrowEnds),
                  splineOf(plain, SplineMode::ArrowEnds));
    }
}

TEST(SplinePoints, ClosedSplineReturnsToItsStartWithACorner) {
    for (SplineMode mode : {SplineMode::Screen, SplineMode::Path}) {
        const PointList points = splineOf(Closed, mode);
        ASSERT_GE(points.size(), 3u);
        EXPECT_EQ(points.front(), Closed.front());
        EXPECT_EQ(points.back(), Closed.front());
    }
    // Zero curvature at both ends cannot match the directions where the ends meet.
    NaturalSpline spline;
    ASSERT_TRUE(spline.prepare(Closed.data(), static_cast<int>(Closed.size())));
    const Derivatives out = derivativesAt(spline, 0.0, +1), in = derivativesAt(spline, 1.0, -1);
    const double sine =
        (out.dx * in.dy - out.dy * in.dx) / std::hypot(out.dx, out.dy) / std::hypot(in.dx, in.dy);
    EXPECT_GT(std::abs(sine), 0.1);
}

TEST(SplinePoints, ScreenHasTenPointsPerControlPointAndNeverMoreThan2000) {
    for (int count : {3, 7, 100, 199, 200, 250, 1000}) {
        SCOPED_TRACE("count " + std::to_string(count));
        PointList controls;
        for (int k = 0; k < count; ++k)
            controls.push_back({k * 40, (k % 3) * 90});
        // One more control point than is passed, to show the curve stops at `count`.
        controls.push_back({-5000, -5000});
        const PointList points = SplinePoints(controls.data(), count, SplineMode::Screen, 1);
        EXPECT_EQ(points.size(), std::min<size_t>(10 * count + 1, 2000));
        EXPECT_EQ(points.front(), controls.front());
        EXPECT_EQ(points.back(), controls[count - 1]);
    }
}

TEST(SplinePoints, ScreenDividesByUnitsPerPixelBeforeRounding) {
    const PointList unit = splineOf(Zigzag, SplineMode::Screen, 1);
    for (int unitsPerPixel : {2, 7, 25}) {
        const PointList pixels = splineOf(Zigzag, SplineMode::Screen, unitsPerPixel);
        ASSERT_EQ(pixels.size(), unit.size());
        for (size_t k = 0; k < unit.size(); ++k) {
            // Rounded once from the exact curve: within half a pixel of the rounded unit point.
            EXPECT_LE(std::abs(pixels[k].x * unitsPerPixel - unit[k].x), unitsPerPixel / 2.0 + 0.5)
                << k;
            EXPECT_LE(std::abs(pixels[k].y * unitsPerPixel - unit[k].y), unitsPerPixel / 2.0 + 0.5)
                << k;
        }
        // The end (300, 1400) is the last control point, scaled; no case here is a half.
        EXPECT_EQ(pixels.back(),
                  (Point{static_cast<int32_t>(std::lround(300.0 / unitsPerPixel)),
                         static_cast<int32_t>(std::lround(1400.0 / unitsPerPixel))}));
    }
}

TEST(SplinePoints, ExtentsBoundTheCurveNotJustItsControlPoints) {
    // The arch is mirror-symmetric about x = 500 and bulges past its control points.
    const PointList box = splineOf(Arch, SplineMode::Extents);
    ASSERT_EQ(box.size(), 2u);
    const PointList screen = splineOf(Arch, SplineMode::Screen);
    Point lo = screen.front(), hi = screen.front();
    for (const Point& p : screen) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    EXPECT_EQ(box[0], lo);
    EXPECT_EQ(box[1], hi);
    EXPECT_LT(box[0].x, 0);
    EXPECT_GT(box[1].x, 1000);
    EXPECT_GT(box[1].y, 1000);
    EXPECT_EQ(box[0].y, 0);
    EXPECT_LE(std::abs(box[0].x + box[1].x - 1000), 1);
}

TEST(SplinePoints, ArrowEndsAreTheNeighboursOfTheEndsOnThePath) {
    // A straight line: the neighbours are 32 units in from each end along the step grid.
    EXPECT_EQ(show(splineOf({{0, 0}, {50, 0}, {100, 0}}, SplineMode::ArrowEnds)),
              show({{32, 0}, {96, 0}}));
    for (const PointList& controls : {Zigzag, Closed, Arch}) {
        const PointList path = splineOf(controls, SplineMode::Path);
        ASSERT_GE(path.size(), 3u);
        EXPECT_EQ(splineOf(controls, SplineMode::ArrowEnds),
                  (PointList{path[1], path[path.size() - 2]}));
    }
    // Under one step there is nothing between the ends: each end is the other's neighbour.
    EXPECT_EQ(show(splineOf({{0, 0}, {10, 6}, {20, 0}}, SplineMode::ArrowEnds)),
              show({{20, 0}, {0, 0}}));
}

TEST(SplinePoints, FewerThanThreeDistinctPointsGiveTheStraightSegment) {
    struct Case {
        PointList controls;
        int count;
        SplineMode mode;
        int unitsPerPixel;
        PointList expected;
    };
    const Point p{5, -3}, a{10, 40}, b{30, -20};
    const Case cases[] = {
        {{}, 0, SplineMode::Screen, 1, {}},
        {{}, 0, SplineMode::Extents, 1, {{0, 0}, {0, 0}}},
        {{}, 0, SplineMode::Path, 1, {}},
        {{}, 0, SplineMode::ArrowEnds, 1, {}},
        {{p}, 1, SplineMode::Screen, 1, {p}},
        {{p}, 1, SplineMode::Extents, 1, {p, p}},
        {{p}, 1, SplineMode::Path, 1, {p}},
        {{p}, 1, SplineMode::ArrowEnds, 1, {p, p}},
        {{p, p, p}, 3, SplineMode::ArrowEnds, 1, {p, p}},
        // 1.5 and 2.5 pixels both round to the even 2.
        {{{15, 25}, {15, 25}}, 2, SplineMode::Screen, 10, {{2, 2}}},
        {{a, a, b, b}, 4, SplineMode::Screen, 20, {{0, 2}, {2, -1}}},
        {{a, b}, 2, SplineMode::Screen, 0, {a, b}},
        {{a, b}, 2, SplineMode::Extents, 1, {{10, -20}, {30, 40}}},
        {{a, b}, 2, SplineMode::Path, 1, {a, b}},
        {{a, a, b}, 3, SplineMode::ArrowEnds, 1, {b, a}},
        // Only the first `count` points take part.
        {{a, b, p}, 2, SplineMode::Path, 1, {a, b}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.controls) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(show(SplinePoints(c.controls.data(), c.count, c.mode, c.unitsPerPixel)),
                  show(c.expected));
    }
}

} // namespace
