// Spline curves: preparation of the natural cubic spline, its evaluation, and the four
// samplings its users need (screen pixels, extents, document path, arrow-head directions).
#include "curves/spline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Documents and the screen want about ten curve points per control point passed.
constexpr double ScreenStepPerControl = 0.1;
// The screen buffer of one spline.
constexpr int MaxScreenPoints = 2000;
// Documents and arrow heads take one curve point per this much chord length...
constexpr double PathStepUnits = 32.0;
// ...but no more than this many in all: a curve longer than 640000 units (640 inches at
// the finest grid) takes longer steps, so that a damaged document cannot make it endless.
constexpr double MaxPathPoints = 20000;
// Lets the last multiple of the step that only overshoots 1 by rounding noise still count,
// so the loop ends on the last control point and not one step later.
constexpr double StepSlack = 1e-6;

// Nearest integer, halves to the even neighbour (nearbyint in the default rounding mode).
// Kept here rather than borrowed from the model so that this library does not link back to it;
// clamped because a curve may overshoot its control points beyond the integer range.
inline int32_t roundEven(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

Point scaled(Point p, double scale) {
    return {roundEven(p.x / scale), roundEven(p.y / scale)};
}

// Natural end conditions (zero curvature at both ends) make this a tridiagonal system in the
// interior knots, solved by one elimination sweep and back substitution. d[] first holds
// the slopes of the chords (d[i+1] for chord i) and is overwritten by the eliminated diagonal
// one index behind the slopes the sweep still reads.
void solveNatural(const std::vector<double>& t, const std::vector<double>& v,
                  std::vector<double>& z) {
    const int n = static_cast<int>(t.size());
    std::vector<double> h(n), d(n);
    z.assign(n, 0.0);
    for (int i = 0; i <= n - 2; ++i) {
        h[i] = t[i + 1] - t[i];
        d[i + 1] = (v[i + 1] - v[i]) / h[i];
    }
    z[0] = 0;
    z[n - 1] = 0;
    z[1] = d[2] - d[1] - h[0] * z[0];
    d[1] = 2 * (t[2] - t[0]);
    for (int i = 1; i <= n - 3; ++i) {
        const double q = h[i] / d[i];
        z[i + 1] = d[i + 2] - d[i + 1] - z[i] * q;
        d[i + 1] = 2 * (t[i + 2] - t[i]) - h[i] * q;
    }
    z[n - 2] = z[n - 2] - h[n - 2] * z[n - 1];
    for (int i = n - 2; i >= 1; --i)
        z[i] = (z[i] - h[i] * z[i + 1]) / d[i];
}

// Visits s = 0, c, 2c, ... with the last value clamped to 1. Multiples rather than a running
// sum, so long curves do not drift off their end.
template <class Visit> void sampleSteps(double c, Visit&& visit) {
    for (long k = 0;; ++k) {
        const double s = static_cast<double>(k) * c;
        if (!(s < 1 + c - StepSlack)) break;
        visit(std::min(s, 1.0));
    }
}

PointList extentsOf(const PointList& points, Point first) {
    Point lo = first, hi = first;
    for (const Point& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}

// Fewer than 3 distinct points: the callers still want something to draw and measure
// (a spline finished after two clicks), so they get the straight segment through them.
PointList straightSegment(const PointList& distinct, SplineMode mode, double scale) {
    switch (mode) {
    case SplineMode::Screen: {
        PointList out;
        for (const Point& p : distinct)
            out.push_back(scaled(p, scale));
        return out;
    }
    case SplineMode::Extents:
        if (distinct.empty()) return {Point{}, Point{}};
        return extentsOf(distinct, distinct.front());
    case SplineMode::Path:
        return distinct;
    case SplineMode::ArrowEnds:
        if (distinct.empty()) return {};
        // Same order as a real curve: the point after the start, then the point before the end.
        return {distinct.back(), distinct.front()};
    }
    return {};
}

} // namespace

bool NaturalSpline::prepare(const Point* controls, int count) {
    controls_.clear();
    for (int k = 0; k < count; ++k) {
        if (controls_.empty() || !(controls_.back() == controls[k]))
            controls_.push_back(controls[k]);
    }
    const int n = static_cast<int>(controls_.size());
    x_.resize(n);
    y_.resize(n);
    t_.resize(n);
    length_ = 0;
    zx_.clear();
    zy_.clear();
    for (int k = 0; k < n; ++k) {
        x_[k] = controls_[k].x;
        y_[k] = controls_[k].y;
    }
    if (n < 3) return false;

    t_[0] = 0;
    for (int k = 1; k < n; ++k)
        t_[k] = t_[k - 1] + std::hypot(x_[k] - x_[k - 1], y_[k] - y_[k - 1]);
    length_ = t_[n - 1];
    for (int k = 1; k < n; ++k)
        t_[k] /= length_;

    solveNatural(t_, x_, zx_);
    solveNatural(t_, y_, zy_);
    return true;
}

CurvePoint NaturalSpline::evaluate(double s) const {
    const auto found = std::lower_bound(t_.begin(), t_.end(), s);
    const int j =
        found == t_.end() ? static_cast<int>(t_.size()) - 1 : static_cast<int>(found - t_.begin());
    const int i = j > 0 ? j - 1 : 0;
    const double delta = s - t_[i];
    const double h = t_[i + 1] - t_[i];
    auto cubic = [&](const std::vector<double>& v, const std::vector<double>& z) {
        return v[i] + delta * ((v[i + 1] - v[i]) / h - h * (z[i + 1] + 2 * z[i]) +
                               delta * (3 * z[i] + delta * (z[i + 1] - z[i]) / h));
    };
    return {cubic(x_, zx_), cubic(y_, zy_)};
}

Point NaturalSpline::at(double s, double scale) const {
    const CurvePoint p = evaluate(s);
    return {roundEven(p.x / scale), roundEven(p.y / scale)};
}

namespace {

// The parameter step of the document and arrow-head sampling.
double pathStep(const NaturalSpline& spline) {
    return std::max(PathStepUnits / spline.length(), 1.0 / (MaxPathPoints - 1));
}

} // namespace

PointList SplinePoints(const Point* controls, int count, SplineMode mode, int unitsPerPixel) {
    count = std::max(count, 0);
    // unitsPerPixel is units per pixel and at least 1; anything less would
    // divide by zero or mirror.
    const double scale = std::max(unitsPerPixel, 1);
    NaturalSpline spline;
    if (!spline.prepare(controls, count)) return straightSegment(spline.controls(), mode, scale);

    switch (mode) {
    case SplineMode::Screen: {
        // Past 199 control points ten per control point would overflow the buffer; a coarser
        // step keeps the whole curve (ending on the last control point) within it.
        const double c = std::max(ScreenStepPerControl / count, 1.0 / (MaxScreenPoints - 1));
        PointList out;
        sampleSteps(c, [&](double s) { out.push_back(spline.at(s, scale)); });
        return out;
    }
    case SplineMode::Extents: {
        PointList points;
        sampleSteps(ScreenStepPerControl / count,
                    [&](double s) { points.push_back(spline.at(s)); });
        return extentsOf(points, controls[0]);
    }
    case SplineMode::Path: {
        PointList out;
        sampleSteps(pathStep(spline), [&](double s) { out.push_back(spline.at(s)); });
        return out;
    }
    case SplineMode::ArrowEnds: {
        // The arrow heads point along the chord from these neighbours to the ends.
        Point afterStart{}, beforeEnd{}, previous{};
        long k = 0;
        sampleSteps(pathStep(spline), [&](double s) {
            const Point p = spline.at(s);
            if (k == 1) afterStart = p;
            beforeEnd = previous;
            previous = p;
            ++k;
        });
        return {afterStart, beforeEnd};
    }
    }
    return {};
}
