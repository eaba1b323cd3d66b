// Dashes along straight and curved paths, and arcs as Bézier curves.
#include "portable/dash_pieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// A curve's length is measured along this many chords: far below a tpic unit off for
// the curves a document holds.
constexpr int CurveChords = 64;
// Lengths within this (tpic units) count as equal.
constexpr double Tolerance = 1e-9;

TpicPoint lerp(TpicPoint a, TpicPoint b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

double distance(TpicPoint a, TpicPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

struct Cubic {
    TpicPoint p0, p1, p2, p3;
    TpicPoint at(double t) const {
        const TpicPoint a = lerp(p0, p1, t), b = lerp(p1, p2, t), c = lerp(p2, p3, t);
        const TpicPoint d = lerp(a, b, t), e = lerp(b, c, t);
        return lerp(d, e, t);
    }
    // The part from t to 1.
    Cubic after(double t) const {
        const TpicPoint a = lerp(p0, p1, t), b = lerp(p1, p2, t), c = lerp(p2, p3, t);
        const TpicPoint d = lerp(a, b, t), e = lerp(b, c, t);
        return {lerp(d, e, t), e, c, p3};
    }
    // The part from 0 to t.
    Cubic before(double t) const {
        const TpicPoint a = lerp(p0, p1, t), b = lerp(p1, p2, t), c = lerp(p2, p3, t);
        const TpicPoint d = lerp(a, b, t), e = lerp(b, c, t);
        return {p0, a, d, lerp(d, e, t)};
    }
};

// One segment with its length, cut at lengths along it.
class MeasuredSegment {
  public:
    MeasuredSegment(TpicPoint start, const PathSegment& s) : start_(start), segment_(s) {
        if (!s.curve) {
            length_ = distance(start, s.end);
            return;
        }
        const Cubic c{start, s.control1, s.control2, s.end};
        lengths_[0] = 0;
        TpicPoint previous = start;
        for (int k = 1; k <= CurveChords; ++k) {
            const TpicPoint p = c.at(double(k) / CurveChords);
            lengths_[size_t(k)] = lengths_[size_t(k - 1)] + distance(previous, p);
            previous = p;
        }
        length_ = lengths_[CurveChords];
    }
    double length() const { return length_; }

    // The piece from length a to length b (a < b) as a segment from pointAt(a).
    PathSegment piece(double a, double b) const {
        if (!segment_.curve) return {false, {}, {}, b >= length_ ? segment_.end : pointAt(b)};
        const Cubic c{start_, segment_.control1, segment_.control2, segment_.end};
        const double ta = parameterAt(a), tb = parameterAt(b);
        Cubic part = c.before(tb);
        if (tb > 0) part = part.after(ta / tb);
        return {true, part.p1, part.p2, b >= length_ ? segment_.end : part.p3};
    }
    TpicPoint pointAt(double a) const {
        if (a <= 0) return start_;
        if (a >= length_) return segment_.end;
        if (!segment_.curve) return lerp(start_, segment_.end, a / length_);
        return Cubic{start_, segment_.control1, segment_.control2, segment_.end}.at(parameterAt(a));
    }

  private:
    double parameterAt(double a) const {
        if (a <= 0) return 0;
        if (a >= length_) return 1;
        const auto at = std::upper_bound(lengths_.begin(), lengths_.end(), a);
        const size_t k = size_t(at - lengths_.begin()); // lengths_[k - 1] <= a < lengths_[k]
        const double from = lengths_[k - 1], to = lengths_[k];
        const double within = to > from ? (a - from) / (to - from) : 0;
        return (double(k - 1) + within) / CurveChords;
    }

    TpicPoint start_;
    PathSegment segment_;
    double length_ = 0;
    std::array<double, CurveChords + 1> lengths_{};
};

} // namespace

std::vector<PortablePath> dashPieces(const PortablePath& path, double on, double off) {
    if (!(on > 0) || !(on + off > 0) || !std::isfinite(on + off)) return {path};
    off = std::max(off, 0.0);
    std::vector<PortablePath> pieces;
    bool drawing = true;  // in a dash rather than a gap
    double left = on;     // of the current dash or gap
    PortablePath current; // the dash being laid
    current.start = path.start;
    TpicPoint at = path.start;
    for (const PathSegment& s : path.segments) {
        const MeasuredSegment m(at, s);
        double position = 0;
        while (position < m.length() - Tolerance) {
            const double step = std::min(left, m.length() - position);
            if (drawing && step > 0) current.segments.push_back(m.piece(position, position + step));
            position += step;
            left -= step;
            if (left <= Tolerance) {
                if (drawing && !current.segments.empty()) pieces.push_back(std::move(current));
                drawing = !drawing;
                left = drawing ? on : off;
                current = {m.pointAt(position), {}};
            }
        }
        at = s.end;
        if (current.segments.empty()) current.start = at;
    }
    if (drawing && !current.segments.empty()) pieces.push_back(std::move(current));
    return pieces;
}

PortablePath arcPath(const Drawing& arc) {
    constexpr double Radians = std::numbers::pi / 180;
    const double from = arc.startDegrees * Radians, to = arc.endDegrees * Radians;
    const int quarters = std::max(1, int(std::ceil((to - from) / (std::numbers::pi / 2) - 1e-9)));
    const double step = (to - from) / quarters;
    // Y grows downwards: the angle runs clockwise on paper, as tpic draws it.
    auto point = [&](double a) {
        return TpicPoint{arc.center.x + arc.rx * std::cos(a), arc.center.y + arc.ry * std::sin(a)};
    };
    auto tangent = [&](double a) { return TpicPoint{-arc.rx * std::sin(a), arc.ry * std::cos(a)}; };
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    PortablePath path;
    path.start = point(from);
    for (int i = 0; i < quarters; ++i) {
        const double a = from + i * step, b = a + step;
        const TpicPoint pa = point(a), pb = point(b), ta = tangent(a), tb = tangent(b);
        path.segments.push_back({true,
                                 {pa.x + k * ta.x, pa.y + k * ta.y},
                                 {pb.x - k * tb.x, pb.y - k * tb.y},
                                 i + 1 == quarters ? point(to) : pb});
    }
    return path;
}
