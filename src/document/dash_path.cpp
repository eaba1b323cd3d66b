// Patterned paths for what tpic cannot draw itself (dash-dot, dashed and dotted
// curves): the path is cut into explicit dashes whose lengths fit the path.
#include "document/document_writer.h"

#include <cmath>
#include <vector>

namespace {

// A period shorter than one tpic unit cannot be drawn: dash ends are rounded to
// whole units. Such settings (DashLength 0, say) get a solid path instead.
constexpr double MinPeriod = 0.001; // inch
// A path is cut into at most this many dashes: ten thousand dots reach around A0 paper
// several times. A longer path (a line of thousands of inches) is written solid, so that
// the document keeps a size TeX and the editor can handle.
constexpr double MaxDashes = 10000;
// Positions along the path are sums of rounded lengths. Within this distance
// (far below a tpic unit) two positions count as equal, so that a pattern fitted
// to end exactly at the path's end does so whatever the last bits of the sums.
constexpr double Tolerance = 1e-9; // inch

double segmentLength(Point a, Point b) {
    return std::hypot(double(b.x) - a.x, double(b.y) - a.y) / 1000;
}

double periodOf(const std::vector<double>& pattern) {
    double sum = 0;
    for (double v : pattern)
        sum += v;
    return sum;
}

bool drawable(const std::vector<double>& pattern, double minPeriod) {
    for (double v : pattern)
        if (!(v >= 0) || !std::isfinite(v)) return false;
    return periodOf(pattern) >= minPeriod;
}

} // namespace

std::vector<double> DocumentWriter::dashPattern(int t, int w) const {
    const double d = 0.001 * (w == PenWidth::VeryThick  ? settings().veryThick
                              : w == PenWidth::Thick    ? settings().thick
                              : w == PenWidth::VeryThin ? settings().veryThin
                                                        : settings().thin);
    const double dash = 0.9 * settings().dashLength;
    const double dotGap = settings().dotGap;
    const double g = 0.5 * dotGap + d; // around the dots of dash-dot lines
    std::vector<double> p;
    // A dot is a dash as long as the pen is wide.
    switch (t) {
    case PenType::Dashed:
        p = {dash, 0.92 * settings().dashLength};
        break;
    case PenType::Dotted:
        p = {d, dotGap - d <= 0 ? d : dotGap - d};
        break;
    case PenType::DashDot:
        p = {dash, g, d, g};
        break;
    case PenType::DashDotDot:
        p = {dash, g, d, g, d, g};
        break;
    default:
        break;
    }
    return p;
}

bool DocumentWriter::tooManyDashes(int t, int w, double length) const {
    const std::vector<double> p = dashPattern(t, w);
    if (!drawable(p, MinPeriod)) return false; // written solid anyway
    return length / periodOf(p) * double(p.size() / 2) > MaxDashes;
}

void DocumentWriter::dashPath(int t, int w, DashRule rule) {
    const int n = pathCount();
    if (n == 0) return;
    // 1-based access, as the walk counts points from the start of the path.
    auto P = [this](int i) { return path_[static_cast<size_t>(i - 1)]; };

    // segment(i): the length from P(i) to P(i + 1), each computed once.
    segmentLengths_.resize(static_cast<size_t>(n));
    double L = 0;
    for (int i = 1; i < n; ++i)
        L += segmentLengths_[static_cast<size_t>(i - 1)] = segmentLength(P(i), P(i + 1));
    auto segment = [this](int i) { return segmentLengths_[static_cast<size_t>(i - 1)]; };
    std::vector<double> p = dashPattern(t, w);

    bool solid = !drawable(p, MinPeriod) || tooManyDashes(t, w, L);
    if (!solid && (t == PenType::Dashed || t == PenType::Dotted)) {
        const double s = p[0] + p[1];
        const double periods = std::trunc(L / s + Tolerance);
        double H = periods * s;
        if (rule == DashRule::PackContinuation) {
            // The pattern runs on into the next member only when that member starts
            // within one gap of where this path ends.
            const bool continues = nextMember != nullptr && nextMember->pointCount > 0 &&
                                   segmentLength(nextMember->points[0], P(n)) <= p[1] + Tolerance;
            if (!continues) H = p[0] + periods * s; // begins and ends with a dash
        }
        if (std::fabs(H) > 1e-5) {
            p[0] *= L / H;
            p[1] *= L / H;
        }
        // Fitting keeps at least half a period unless the path has no length.
        solid = !drawable(p, MinPeriod / 2);
    }

    emitPenSize(w);
    if (solid) {
        for (int i = 1; i <= n; ++i)
            putPathPoint(P(i));
        putLine("\\special{fp}%");
        clearPath();
        return;
    }

    auto next = [&p](size_t k) { return k + 1 >= p.size() ? 0 : k + 1; };
    // The point `back` inches before P(i) on the segment from P(i - 1).
    auto before = [&](int i, double back) {
        const Point a = P(i - 1), b = P(i);
        const double l = segment(i - 1);
        if (l <= 0) return b;
        const double r = back / l;
        return Point{roundEven(b.x + r * (double(a.x) - b.x)),
                     roundEven(b.y + r * (double(a.y) - b.y))};
    };

    double f = 0; // inches along the path at P(i)
    int i = 1;
    size_t k = 0;
    double s0 = 0, s1 = p[0];
    bool skipDash = rule == DashRule::GapFirst;
    if (skipDash) {
        k = 2;
        s1 = 0;
    }
    // Every pattern cycle moves the dash on by a period of at least MinPeriod / 2,
    // so the walk ends within this many passes; the bound only guards rounding.
    const double passLimit = (L / periodOf(p) + 2) * double(p.size()) + 16;
    std::vector<Point>& dashPoints = dashPoints_;
    for (double passes = 0; i <= n && passes < passLimit; ++passes) {
        if (!skipDash) {
            dashPoints.clear();
            bool pathEnded = false;
            while (f < s0 - Tolerance) {
                if (i == n) {
                    pathEnded = true;
                    break;
                }
                f += segment(i);
                ++i;
            }
            // A pattern fitted to end with a whole gap would start one more dash, of no
            // length, exactly at the end: the next member or the closed start draws it.
            if (pathEnded || (i == n && n > 1 && s0 >= f - Tolerance)) break;
            if (s0 < f - Tolerance) dashPoints.push_back(before(i, f - s0));
            while (f <= s1 + Tolerance) {
                dashPoints.push_back(P(i));
                if (i == n) break;
                f += segment(i);
                ++i;
            }
            if (s1 < f - Tolerance) dashPoints.push_back(before(i, f - s1));

            if (t == PenType::Dotted) {
                if (!dashPoints.empty()) {
                    putPathPoint(dashPoints.front());
                    putPathPoint(dashPoints.back());
                }
            } else if (dashPoints.size() >= 2) {
                for (const Point& q : dashPoints)
                    putPathPoint(q);
            }
            putLine("\\special{fp}%");
        }
        skipDash = false;
        k = next(k); // the gap
        s0 = s1;
        s1 += p[k];
        k = next(k); // the next dash
        s0 = s1;
        s1 += p[k];
    }
    clearPath();
}
