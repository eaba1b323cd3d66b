// Stripes of a shaded polygon, computed exactly against its edges in screen pixels.
#include "curves/stripes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A stripe family: the lines p*x + q*y = k*r for all integers k (screen pixels, y downwards).
struct StripeFamily {
    int p = 0;
    int q = 0;
    int r = 0;
};

bool familyOf(Hatch pattern, int spacing, StripeFamily& family) {
    const int diagonal5 = static_cast<int>(std::lround(std::sqrt(5.0) * spacing));
    const int diagonal2 = static_cast<int>(std::lround(std::sqrt(2.0) * spacing));
    switch (pattern) {
    case Hatch::SteepRising:
        family = {2, 1, diagonal5};
        return true;
    case Hatch::SteepFalling:
        family = {2, -1, diagonal5};
        return true;
    case Hatch::Rising:
        family = {1, 1, diagonal2};
        return true;
    case Hatch::Falling:
        family = {1, -1, diagonal2};
        return true;
    case Hatch::Horizontal:
        family = {0, 1, spacing};
        return true;
    case Hatch::Vertical:
        family = {1, 0, spacing};
        return true;
    default:
        return false;
    }
}

// Where the polygon's boundary crosses a stripe: the stripe's index, the rounded position
// along the stripe and the exact point in pixels.
struct Crossing {
    int64_t stripe = 0;
    int64_t along = 0;
    double alongExact = 0;
    double x = 0;
    double y = 0;
};

// Two crossings closer than this (in pixels) are one point: the two edges that meet at a
// vertex on a stripe compute it in slightly different ways.
constexpr double SamePointTolerance = 1e-6;

bool samePoint(const Crossing& a, const Crossing& b) {
    return a.stripe == b.stripe && std::abs(a.x - b.x) <= SamePointTolerance &&
           std::abs(a.y - b.y) <= SamePointTolerance;
}

// True when the stripe indices of a, b, c go up and then down, or down and then up: b is
// where the boundary only touched a stripe and turned back.
bool turnsBack(const Crossing& a, const Crossing& b, const Crossing& c) {
    return (b.stripe > a.stripe && c.stripe < b.stripe) ||
           (b.stripe < a.stripe && c.stripe > b.stripe);
}

// Far more crossings than any polygon within the largest picture has; only a polygon with
// absurd coordinates reaches it, and it gets no stripes rather than exhausting the memory.
constexpr int64_t MaxCrossings = int64_t{1} << 22;

struct PixelPoint {
    double x = 0;
    double y = 0;
};

} // namespace

std::vector<StripeSegment> polygonStripes(const ShapePoints& points, int vertexCount, Hatch pattern,
                                          int spacing, int unitsPerPixel) {
    StripeFamily family;
    if (spacing <= 0 || unitsPerPixel <= 0 || !familyOf(pattern, spacing, family)) return {};
    const int n = std::min(vertexCount, PointsPerShape);
    if (n < 2) return {};
    const double p = family.p;
    const double q = family.q;
    const double r = family.r;

    // The vertices in pixels and their stripe coordinates, each computed once so that the two
    // edges meeting at a vertex agree on which side of a stripe it lies.
    std::vector<PixelPoint> vertex(n);
    std::vector<double> level(n);
    for (int i = 0; i < n; ++i) {
        vertex[i] = {static_cast<double>(points[i].x) / unitsPerPixel,
                     static_cast<double>(points[i].y) / unitsPerPixel};
        level[i] = (vertex[i].x * p + vertex[i].y * q) / r;
    }

    // An edge crosses stripe k when min(a0, a1) <= k < max(a0, a1): a vertex on a stripe
    // counts for the edge on which it is the lower end.
    int64_t total = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const double lo = std::min(level[i], level[j]);
        const double hi = std::max(level[i], level[j]);
        total += static_cast<int64_t>(std::max(0.0, std::ceil(hi) - std::ceil(lo)));
        if (total > MaxCrossings) return {};
    }

    std::vector<Crossing> crossings;
    crossings.reserve(static_cast<size_t>(total));
    // The boundary meets a stripe twice in a row at the same point only where it touches the
    // stripe at a vertex and turns back: that point bounds no stripe segment, so both go.
    const auto add = [&](const Crossing& c) {
        if (!crossings.empty() && samePoint(crossings.back(), c)) {
            crossings.pop_back();
            return;
        }
        crossings.push_back(c);
        const size_t m = crossings.size();
        if (m >= 3 && turnsBack(crossings[m - 3], crossings[m - 2], crossings[m - 1])) {
            crossings[m - 2] = crossings[m - 1];
            crossings.pop_back();
        }
    };

    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const PixelPoint a = vertex[i];
        const PixelPoint b = vertex[j];
        const double v = (b.x - a.x) * p + (b.y - a.y) * q;
        if (std::abs(v) <= 0.001) continue; // along the stripes
        const double a0 = level[i];
        const double a1 = level[j];
        const auto first = static_cast<int64_t>(std::ceil(std::min(a0, a1)));
        const auto last = static_cast<int64_t>(std::ceil(std::max(a0, a1))) - 1;
        if (first > last) continue;
        const bool rising = a1 > a0;
        for (int64_t step = 0; step <= last - first; ++step) {
            const int64_t k = rising ? first + step : last - step;
            Crossing c;
            c.stripe = k;
            if (static_cast<double>(k) == a0) {
                c.x = a.x;
                c.y = a.y;
            } else if (static_cast<double>(k) == a1) {
                c.x = b.x;
                c.y = b.y;
            } else {
                const double kr = static_cast<double>(k) * r;
                c.x = (kr * (b.x - a.x) + (a.x * b.y - b.x * a.y) * q) / v;
                c.y = (kr * (b.y - a.y) - (b.y * a.x - a.y * b.x) * p) / v;
            }
            c.alongExact = q * c.x - p * c.y;
            c.along = std::llround(c.alongExact);
            add(c);
        }
    }

    // The boundary is closed: the same two rules hold across the seam where the walk over
    // the edges started.
    if (crossings.size() >= 2 && samePoint(crossings.back(), crossings.front())) {
        crossings.pop_back();
        crossings.erase(crossings.begin());
    }
    if (crossings.size() >= 3) {
        const size_t m = crossings.size();
        if (turnsBack(crossings[m - 2], crossings[m - 1], crossings[0])) crossings.pop_back();
    }
    if (crossings.size() >= 3) {
        const size_t m = crossings.size();
        if (turnsBack(crossings[m - 1], crossings[0], crossings[1]))
            crossings.erase(crossings.begin());
    }

    // Along each stripe in order; crossings in the same pixel keep their exact order.
    std::stable_sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
        if (a.stripe != b.stripe) return a.stripe < b.stripe;
        if (a.along != b.along) return a.along < b.along;
        return a.alongExact < b.alongExact;
    });

    const auto units = [unitsPerPixel](double pixels) {
        return saturate(std::llround(pixels * unitsPerPixel));
    };
    std::vector<StripeSegment> segments;
    size_t i = 0;
    while (i + 1 < crossings.size()) {
        const Crossing& a = crossings[i];
        const Crossing& b = crossings[i + 1];
        if (a.stripe == b.stripe && !samePoint(a, b)) {
            const StripeSegment s{{units(a.x), units(a.y)}, {units(b.x), units(b.y)}};
            // A piece shorter than a figure unit has nothing to draw.
            if (s.from != s.to) segments.push_back(s);
            i += 2;
        } else {
            i += 1;
        }
    }
    return segments;
}
