// Spline curves: the shape of the curve (an interpolating natural cubic in chord length)
// and what each sampling mode hands to the screen, the extents, documents and arrow heads.
#include "curves/spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

TPArray splineOf(const TPArray& controls, SplineMode mode, int seido = 1) {
    return SplinePoints(controls.data(), static_cast<int>(controls.size()), mode, seido);
}

std::string show(const TPArray& points) {
    std::string text;
    for (const TPoint& p : points)
        text += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
    return text;
}

// Irregular spacing and sharp turns: the cases where a slip in the elimination shows.
const TPArray Zigzag = {{0, 0}, {400, 900}, {500, 100}, {1600, 300}, {1700, 1500}, {300, 1400}};
const TPArray Closed = {{0, 0}, {1000, 0}, {1000, 1000}, {200, 700}, {0, 0}};
const TPArray Arch = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};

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
    return {first(&CurvePoint::X), first(&CurvePoint::Y), second(&CurvePoint::X),
            second(&CurvePoint::Y)};
}

TEST(NaturalSpline, InterpolatesWithContinuousCurvatureAndStraightEnds) {
    for (const TPArray& controls : {Zigzag, Closed, Arch, TPArray{{0, 0}, {30, 40}, {100, 0}}}) {
        SCOPED_TRACE(show(controls));
        NaturalSpline spline;
        ASSERT_TRUE(spline.prepare(controls.data(), static_cast<int>(controls.size())));

        // The parameter is the chord length run so far, as a fraction of the whole.
        double run = 0, total = 0;
        for (size_t k = 1; k < controls.size(); ++k)
            total +=
                std::hypot(controls[k].X - controls[k - 1].X, controls[k].Y - controls[k - 1].Y);
        EXPECT_NEAR(spline.length(), total, 1e-9);
        const std::vector<double>& t = spline.knots();
        ASSERT_EQ(t.size(), controls.size());
        for (size_t k = 0; k < controls.size(); ++k) {
            if (k > 0)
                run += std::hypot(controls[k].X - controls[k - 1].X,
                                  controls[k].Y - controls[k - 1].Y);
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
    const TPArray cases[] = {{{0, 0}, {10, 0}, {100, 0}},
                             {{0, 0}, {300, 400}, {900, 1200}, {960, 1280}},
                             {{0, 0}, {1000, 0}, {400, 0}}};
    for (const TPArray& controls : cases) {
        SCOPED_TRACE(show(controls));
        const TPoint a = controls.front(), b = controls[1];
        for (SplineMode mode : {smScreen, smPath}) {
            for (const TPoint& p : splineOf(controls, mode)) {
                // Distance from the line a-b times |b-a|; rounding moves a point by < 1.
                const double cross =
                    double(b.X - a.X) * (p.Y - a.Y) - double(b.Y - a.Y) * (p.X - a.X);
                EXPECT_LE(std::abs(cross) / std::hypot(b.X - a.X, b.Y - a.Y), 0.75)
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
        const TPArray controls = {{0, 0}, {length / 3, 0}, {length, 0}};
        TPArray expected;
        for (int at = 0; at < length; at += 32)
            expected.push_back({at, 0});
        expected.push_back({length, 0});
        EXPECT_EQ(show(splineOf(controls, smPath)), show(expected));
    }
    // A short curve that bends still gets only its two ends.
    EXPECT_EQ(show(splineOf({{0, 0}, {10, 6}, {20, 0}}, smPath)), show({{0, 0}, {20, 0}}));
}

TEST(SplinePoints, RepeatedControlPointDoesNotBendTheCurve) {
    const TPArray plain = {{0, 0}, {400, 900}, {500, 100}, {1600, 300}};
    const TPArray repeated[] = {
        {{0, 0}, {400, 900}, {400, 900}, {500, 100}, {1600, 300}},
        {{0, 0}, {0, 0}, {400, 900}, {500, 100}, {1600, 300}, {1600, 300}},
        {{0, 0}, {400, 900}, {500, 100}, {500, 100}, {500, 100}, {1600, 300}}};
    NaturalSpline expected;
    ASSERT_TRUE(expected.prepare(plain.data(), static_cast<int>(plain.size())));
    for (const TPArray& controls : repeated) {
        SCOPED_TRACE(show(controls));
        NaturalSpline spline;
        ASSERT_TRUE(spline.prepare(controls.data(), static_cast<int>(controls.size())));
        EXPECT_EQ(spline.controls(), plain);
        for (double s = 0; s <= 1; s += 0.01) {
            const CurvePoint p = spline.evaluate(s), q = expected.evaluate(s);
            EXPECT_NEAR(p.X, q.X, 1e-9);
            EXPECT_NEAR(p.Y, q.Y, 1e-9);
        }
        EXPECT_EQ(splineOf(controls, smPath), splineOf(plain, smPath));
        EXPECT_EQ(splineOf(controls, smArrowEnds), splineOf(plain, smArrowEnds));
    }
}

TEST(SplinePoints, ClosedSplineReturnsToItsStartWithACorner) {
    for (SplineMode mode : {smScreen, smPath}) {
        const TPArray points = splineOf(Closed, mode);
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
        TPArray controls;
        for (int k = 0; k < count; ++k)
            controls.push_back({k * 40, (k % 3) * 90});
        // One more control point than is passed, to show the curve stops at `count`.
        controls.push_back({-5000, -5000});
        const TPArray points = SplinePoints(controls.data(), count, smScreen, 1);
        EXPECT_EQ(points.size(), std::min<size_t>(10 * count + 1, 2000));
        EXPECT_EQ(points.front(), controls.front());
        EXPECT_EQ(points.back(), controls[count - 1]);
    }
}

TEST(SplinePoints, ScreenDividesByUnitsPerPixelBeforeRounding) {
    const TPArray unit = splineOf(Zigzag, smScreen, 1);
    for (int seido : {2, 7, 25}) {
        const TPArray pixels = splineOf(Zigzag, smScreen, seido);
        ASSERT_EQ(pixels.size(), unit.size());
        for (size_t k = 0; k < unit.size(); ++k) {
            // Rounded once from the exact curve: within half a pixel of the rounded unit point.
            EXPECT_LE(std::abs(pixels[k].X * seido - unit[k].X), seido / 2.0 + 0.5) << k;
            EXPECT_LE(std::abs(pixels[k].Y * seido - unit[k].Y), seido / 2.0 + 0.5) << k;
        }
        // The end (300, 1400) is the last control point, scaled; no case here is a half.
        EXPECT_EQ(pixels.back(), (TPoint{static_cast<int32_t>(std::lround(300.0 / seido)),
                                         static_cast<int32_t>(std::lround(1400.0 / seido))}));
    }
}

TEST(SplinePoints, ExtentsBoundTheCurveNotJustItsControlPoints) {
    // The arch is mirror-symmetric about x = 500 and bulges past its control points.
    const TPArray box = splineOf(Arch, smExtents);
    ASSERT_EQ(box.size(), 2u);
    const TPArray screen = splineOf(Arch, smScreen);
    TPoint lo = screen.front(), hi = screen.front();
    for (const TPoint& p : screen) {
        lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
        hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
    }
    EXPECT_EQ(box[0], lo);
    EXPECT_EQ(box[1], hi);
    EXPECT_LT(box[0].X, 0);
    EXPECT_GT(box[1].X, 1000);
    EXPECT_GT(box[1].Y, 1000);
    EXPECT_EQ(box[0].Y, 0);
    EXPECT_LE(std::abs(box[0].X + box[1].X - 1000), 1);
}

TEST(SplinePoints, ArrowEndsAreTheNeighboursOfTheEndsOnThePath) {
    // A straight line: the neighbours are 32 units in from each end along the step grid.
    EXPECT_EQ(show(splineOf({{0, 0}, {50, 0}, {100, 0}}, smArrowEnds)), show({{32, 0}, {96, 0}}));
    for (const TPArray& controls : {Zigzag, Closed, Arch}) {
        const TPArray path = splineOf(controls, smPath);
        ASSERT_GE(path.size(), 3u);
        EXPECT_EQ(splineOf(controls, smArrowEnds), (TPArray{path[1], path[path.size() - 2]}));
    }
    // Under one step there is nothing between the ends: each end is the other's neighbour.
    EXPECT_EQ(show(splineOf({{0, 0}, {10, 6}, {20, 0}}, smArrowEnds)), show({{20, 0}, {0, 0}}));
}

TEST(SplinePoints, FewerThanThreeDistinctPointsGiveTheStraightSegment) {
    struct Case {
        TPArray controls;
        int count;
        SplineMode mode;
        int seido;
        TPArray expected;
    };
    const TPoint p{5, -3}, a{10, 40}, b{30, -20};
    const Case cases[] = {
        {{}, 0, smScreen, 1, {}},
        {{}, 0, smExtents, 1, {{0, 0}, {0, 0}}},
        {{}, 0, smPath, 1, {}},
        {{}, 0, smArrowEnds, 1, {}},
        {{p}, 1, smScreen, 1, {p}},
        {{p}, 1, smExtents, 1, {p, p}},
        {{p}, 1, smPath, 1, {p}},
        {{p}, 1, smArrowEnds, 1, {p, p}},
        {{p, p, p}, 3, smArrowEnds, 1, {p, p}},
        // 1.5 and 2.5 pixels both round to the even 2.
        {{{15, 25}, {15, 25}}, 2, smScreen, 10, {{2, 2}}},
        {{a, a, b, b}, 4, smScreen, 20, {{0, 2}, {2, -1}}},
        {{a, b}, 2, smScreen, 0, {a, b}},
        {{a, b}, 2, smExtents, 1, {{10, -20}, {30, 40}}},
        {{a, b}, 2, smPath, 1, {a, b}},
        {{a, a, b}, 3, smArrowEnds, 1, {b, a}},
        // Only the first `count` points take part.
        {{a, b, p}, 2, smPath, 1, {a, b}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.controls) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(show(SplinePoints(c.controls.data(), c.count, c.mode, c.seido)),
                  show(c.expected));
    }
}

} // namespace
