/*
 * Records paths as parallel lists of points and type bytes, replays them onto a canvas, and reads
 * and writes them as little-endian streams. It also adds elliptical arcs to the canvas's open path
 * as cubic Bezier segments of at most a quarter turn, and walks dash patterns along polylines. A
 * caller can add arcs with addArc or addEllipse, end and flatten the canvas path, and copy it with
 * loadFromCanvas. strokeFigures then splits the copy at its move-to entries, and strokePattern
 * clips each figure to the canvas and draws every dash as a geometric polyline. A path's count
 * must match the sizes of both vectors.
 */
#include "render/path_stroke.h"

#include "model/shape.h"

#include <cassert>
#include <cmath>
#include <istream>
#include <numbers>
#include <numeric>
#include <ostream>

namespace {

constexpr double HalfPi = std::numbers::pi / 2;

// The step goes in the low bits and the close flag is ORed on top; any step other than LineTo or
// BezierTo is stored as a move.
uint8_t typeByte(const PathPoint& info) {
    uint8_t figure = PathMoveTo;
    if (info.step == PathStep::LineTo) figure = PathLineTo;
    if (info.step == PathStep::BezierTo) figure = PathBezierTo;
    return static_cast<uint8_t>(figure | (info.closesFigure ? PathCloseFigure : 0));
}

// The close flag is masked off first, and any unknown byte (for example one read from a stream)
// decodes as a move rather than failing.
PathStep figureOf(uint8_t type) {
    switch (type & ~PathCloseFigure) {
    case PathLineTo:
        return PathStep::LineTo;
    case PathBezierTo:
        return PathStep::BezierTo;
    default:
        return PathStep::MoveTo;
    }
}

// Ends the canvas's path however the replay leaves.
struct PathEnder {
    Canvas& canvas;
    ~PathEnder() { canvas.endPath(); }
};

// Writes the least significant byte first whatever the host's byte order; a negative value goes
// out as its two's-complement bits, e.g. 258 becomes 02 01 00 00.
void writeInt32(std::ostream& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    const char bytes[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF),
                           char((u >> 24) & 0xFF)};
    out.write(bytes, 4);
}

// Reverses writeInt32, and throws PathError when fewer than four bytes remain.
int32_t readInt32(std::istream& in) {
    unsigned char bytes[4];
    if (!in.read(reinterpret_cast<char*>(bytes), 4))
        throw PathError("TPath.LoadFromStream: the stream ends inside the path");
    return static_cast<int32_t>(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 |
                                uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
}

// A Bezier point of the unit arc turned to angle v, scaled and placed; the small bias
// keeps halves from rounding outward on both ends alike.
Point placeArcPoint(double a, double b, double v, double rx, double ry, double cx, double cy) {
    // Turns (a, b) so that a unit point at angle θ lands at angle v − θ, counterclockwise on a
    // screen whose y grows downward, then scales by the radii and offsets by the centre.
    return {roundEven(cx + rx * (std::cos(v) * a + std::sin(v) * b) - 0.0001),
            roundEven(cy + ry * (-std::sin(v) * a + std::cos(v) * b) - 0.0001)};
}

} // namespace

// A Bezier entry uses three consecutive points (two controls and the end) and skips past them, so
// its close flag is read from the end point's type. With count 4 and a Bezier at index 1, points
// 1, 2 and 3 are used; at index 2 the call throws.
void RecordedPath::createPath(Canvas& canvas) const {
    canvas.beginPath();
    PathEnder ender{canvas};
    const auto& pts = data.points;
    const auto& types = data.types;
    for (int i = 0; i < data.count; ++i) {
        const PathStep figure = figureOf(types[i]);
        if (figure == PathStep::BezierTo) {
            if (i + 2 >= data.count)
                throw PathError("TPath.CreatePath: a Bezier segment lacks its points");
            canvas.pathBezierTo(pts[i], pts[i + 1], pts[i + 2]);
            i += 2;
        } else if (figure == PathStep::LineTo) {
            canvas.pathLineTo(pts[i].x, pts[i].y);
        } else {
            canvas.pathMoveTo(pts[i].x, pts[i].y);
        }
        if (types[i] & PathCloseFigure) canvas.closeFigure();
    }
}

// Each draw call builds a fresh canvas path from the data and then consumes it with one fill or
// stroke operation.
void RecordedPath::drawFill(Canvas& canvas) const {
    createPath(canvas);
    canvas.fillPath();
}

void RecordedPath::drawStroke(Canvas& canvas) const {
    createPath(canvas);
    canvas.strokePath();
}

void RecordedPath::drawStrokeAndFill(Canvas& canvas) const {
    createPath(canvas);
    canvas.strokeAndFillPath();
}

PathPoint RecordedPath::point(int index) const {
    if (index < 0 || index >= data.count) throw PathError("TPath.GetPoint: Index is Out of Range");
    const uint8_t type = data.types[index];
    return {data.points[index], figureOf(type), (type & PathCloseFigure) != 0};
}

void RecordedPath::setPoint(int index, const PathPoint& info) {
    if (index < 0 || index >= data.count) throw PathError("TPath.SetPoint: Index is Out of Range");
    data.points[index] = info.point;
    data.types[index] = typeByte(info);
}

// Resetting the whole struct keeps the count and both vectors in step.
void RecordedPath::clear() {
    data = {};
}

void RecordedPath::add(const PathPoint& info) {
    data.points.push_back(info.point);
    data.types.push_back(typeByte(info));
    ++data.count;
}

void RecordedPath::assign(const RecordedPath& other) {
    data = other.data;
}

// Replaces the contents rather than appending, and takes the count from the size of the canvas's
// point list.
void RecordedPath::loadFromCanvas(const Canvas& canvas) {
    const CanvasPathData& canvasPath = canvas.pathData();
    data.points = canvasPath.points;
    data.types = canvasPath.types;
    data.count = static_cast<int>(canvasPath.points.size());
}

// Everything is read into a local object and moved in only at the end, so a stream that ends early
// throws and leaves the current path unchanged.
void RecordedPath::loadFromStream(std::istream& stream) {
    const int32_t count = readInt32(stream);
    if (count < 0) throw PathError("TPath.LoadFromStream: negative point count");
    RecordedPathData info;
    info.count = count;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t x = readInt32(stream);
        const int32_t y = readInt32(stream);
        info.points.push_back({x, y});
    }
    info.types.resize(count);
    // A count of zero reads no type bytes at all.
    if (count > 0 && !stream.read(reinterpret_cast<char*>(info.types.data()), count))
        throw PathError("TPath.LoadFromStream: the stream ends inside the path");
    data = std::move(info);
}

// Mirrors loadFromStream: the count, then x and y of each point, then one raw type byte per point.
void RecordedPath::saveToStream(std::ostream& stream) const {
    writeInt32(stream, data.count);
    for (int i = 0; i < data.count; ++i) {
        writeInt32(stream, data.points[i].x);
        writeInt32(stream, data.points[i].y);
    }
    stream.write(reinterpret_cast<const char*>(data.types.data()), data.count);
}

// A sweep of zero gives a single point (with a line to itself) and avoids the later division by
// sin(u), which would be zero.
void addArcSegment(Canvas& canvas, bool moveFirst, double sweep, double start, double ry, double rx,
                   double cy, double cx) {
    if (sweep == 0) {
        const Point p = placeArcPoint(1, 0, start, rx, ry, cx, cy);
        if (moveFirst) canvas.pathMoveTo(p.x, p.y);
        canvas.pathLineTo(p.x, p.y);
        return;
    }
    // The unit arc from +u to -u as one cubic, then turned to start + u.
    const double u = sweep / 2;
    // For the arc from angle u to −u, the controls sit at (c + w, ±k). For a quarter turn, u =
    // π/4, so c = s ≈ 0.7071, w ≈ 0.3905 and k ≈ 0.3166. Through placeArcPoint, p0 lands at angle
    // start and p3 at start + sweep.
    const double c = std::cos(u), s = std::sin(u);
    const double w = 4.0 / 3.0 * (1 - c);
    const double k = s - c * w / s;
    const double v = start + u;
    const Point p0 = placeArcPoint(c, s, v, rx, ry, cx, cy);
    const Point p1 = placeArcPoint(c + w, k, v, rx, ry, cx, cy);
    const Point p2 = placeArcPoint(c + w, -k, v, rx, ry, cx, cy);
    const Point p3 = placeArcPoint(c, -s, v, rx, ry, cx, cy);
    // Only the first segment of an arc starts a new subpath; later ones continue from the previous
    // segment's end.
    if (moveFirst) canvas.pathMoveTo(p0.x, p0.y);
    canvas.pathBezierTo(p1, p2, p3);
}

// Splits the sweep into quarter turns in its own direction so that each cubic stays accurate, and
// always ends with one call for the remainder. A sweep of 2π gives three quarters from the loop
// and the remainder, about a quarter, from the final call.
void addEllipseArc(Canvas& canvas, double sweep, double start, double ry, double rx, double cy,
                   double cx) {
    bool first = true;
    while (sweep > HalfPi) {
        addArcSegment(canvas, first, HalfPi, start, ry, rx, cy, cx);
        first = false;
        start += HalfPi;
        sweep -= HalfPi;
    }
    while (sweep < -HalfPi) {
        addArcSegment(canvas, first, -HalfPi, start, ry, rx, cy, cx);
        first = false;
        start -= HalfPi;
        sweep += HalfPi;
    }
    addArcSegment(canvas, first, sweep, start, ry, rx, cy, cx);
}

namespace {

struct ArcBox {
    double rx, ry, cx, cy;
};

// Radii and centre of the ellipse inscribed in a box whose right and bottom edges are
// outside it, as with every box of the canvas.
ArcBox arcBox(int x1, int y1, int x2, int y2) {
    // The box's right and bottom edges are exclusive, so the covered span is one pixel less. For
    // (0, 0)-(11, 7), rx = 5, ry = 3 and the centre is (5, 3); a zero or one-pixel span clamps the
    // radius to 0.
    const double rx = std::max((std::abs(x2 - x1) - 1) / 2.0, 0.0);
    const double ry = std::max((std::abs(y2 - y1) - 1) / 2.0, 0.0);
    return {rx, ry, std::min(x1, x2) + rx, std::min(y1, y2) + ry};
}

} // namespace

void addArc(Canvas& canvas, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const ArcBox b = arcBox(x1, y1, x2, y2);
    // Multiplying each offset by the other axis's radius makes atan2 return the ellipse's
    // parametric angle for the ray. The y offset is negated so that angles run counterclockwise on
    // screen.
    const double start = std::atan2(-(y3 - b.cy) * b.rx, (x3 - b.cx) * b.ry);
    const double end = std::atan2(-(y4 - b.cy) * b.rx, (x4 - b.cx) * b.ry);
    double sweep = end - start;
    // The sweep is normalised into [0, 2π), so equal start and end rays give a zero sweep, which
    // is a single point and not a full ellipse.
    if (sweep < 0) sweep += 2 * std::numbers::pi;
    addEllipseArc(canvas, sweep, start, b.ry, b.rx, b.cy, b.cx);
}

void addEllipse(Canvas& canvas, int x1, int y1, int x2, int y2) {
    const ArcBox b = arcBox(x1, y1, x2, y2);
    // Starts at angle 0, the rightmost point, and closes the figure after the full turn.
    addEllipseArc(canvas, 2 * std::numbers::pi, 0, b.ry, b.rx, b.cy, b.cx);
    canvas.closeFigure();
}

namespace {

// The stretch [from, to] of a segment's length (from its start) that lies in the box;
// from > to when none does (Liang and Barsky's clipping).
struct Stretch {
    double from = 1, to = 0;
};

// Each boundary gives p·t ≤ q. A negative p is an entering edge and raises t0, a positive p is a
// leaving edge and lowers t1, and p = 0 means the segment runs parallel to that edge and is
// outside when q < 0. For (0, 0)-(10, 0) with x in [2, 5], t0 = 0.2 and t1 = 0.5, returned as
// lengths {2, 5}.
Stretch visibleStretch(Point a, Point b, double minX, double minY, double maxX, double maxY) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - minX, maxX - a.x, a.y - minY, maxY - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return {};
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    if (t0 > t1) return {};
    const double length = std::hypot(dx, dy);
    return {t0 * length, t1 * length};
}

} // namespace

// The loop keeps s and e as the current dash's start and end in path length, and index as the
// dash's position in the pattern. A single point or an empty pattern draws nothing.
size_t strokePattern(const PointList& points, Canvas& canvas, bool flatEndCaps,
                     const DashPattern& pattern, int width) {
    if (points.empty() || pattern.empty()) return 0;
    const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
    assert(period > 0);
    // Also guards builds where assert is compiled out.
    if (!(period > 0)) return 0; // a pattern that never advances would never end
    // Lengths along the polyline at each vertex.
    std::vector<double> at(points.size(), 0.0);
    for (size_t i = 1; i < points.size(); ++i)
        at[i] = at[i - 1] + std::hypot(double(points[i].x) - points[i - 1].x,
                                       double(points[i].y) - points[i - 1].y);
    const double total = at.back();
    // Interpolates along segment (segment − 1, segment); a zero-length segment from repeated
    // points yields its start point.
    const auto pointAt = [&](size_t segment, double length) {
        const Point a = points[segment - 1], b = points[segment];
        const double span = at[segment] - at[segment - 1];
        const double t = span > 0 ? (length - at[segment - 1]) / span : 0;
        return Point{roundEven(a.x + (b.x - a.x) * t), roundEven(a.y + (b.y - a.y) * t)};
    };

    // Only dashes that can touch the image are drawn: the stretches outside it are passed
    // over in whole periods, so that a path far longer than the image (a line of millions
    // of pixels) costs what its visible part costs, and the pattern keeps its phase.
    const double margin = width + 2.0;
    // The margin widens the canvas area so that a dash whose centre line passes just outside but
    // whose pen reaches in is still drawn.
    const Point origin = canvas.origin();
    // visible[k] holds segment k's visible stretch in path length; the default {1, 0} marks a
    // segment with none, and entry 0 is unused.
    std::vector<Stretch> visible(points.size());
    for (size_t k = 1; k < points.size(); ++k) {
        const Stretch v =
            visibleStretch(points[k - 1], points[k], origin.x - margin, origin.y - margin,
                           origin.x + canvas.width() + margin, origin.y + canvas.height() + margin);
        if (v.from <= v.to) visible[k] = {at[k - 1] + v.from, at[k - 1] + v.to};
    }
    const double periodLength = period * width;
    size_t nextVisible = 1; // the first segment whose visible stretch may still lie ahead

    size_t index = 0;
    double s = 0;
    double e = width * pattern[0];
    size_t segment = 1; // the segment where length s is reached
    size_t dashes = 0;
    PointList dash;
    while (s <= total && points.size() > 1) {
        // Since s only grows, nextVisible only moves forward, past segments with nothing visible
        // or whose visible part ends before s.
        while (
            nextVisible < points.size() &&
            !(visible[nextVisible].from <= visible[nextVisible].to && visible[nextVisible].to >= s))
            ++nextVisible;
        if (nextVisible == points.size()) break; // nothing more can be seen
        const double seen = std::max(s, visible[nextVisible].from);
        // Whole periods are skipped so the dash keeps its pattern index. With width 2, pattern {3,
        // 1} and the first dash [0, 6], the period is 8; if seen is 100, 11 periods are skipped
        // and the dash becomes [88, 94], within one period of the visible part.
        if (e < seen && periodLength > 0) {
            const double skipped = std::floor((seen - e) / periodLength);
            s += skipped * periodLength;
            e += skipped * periodLength;
        }
        while (segment + 1 < points.size() && at[segment] < s)
            ++segment;
        dash.clear();
        dash.push_back(pointAt(segment, s));
        // The dash runs from its interpolated start through every vertex lying before e. If e is
        // past the last vertex, the dash ends at that vertex.
        size_t k = segment;
        while (k < points.size() && at[k] < e)
            dash.push_back(points[k++]);
        if (k < points.size()) dash.push_back(pointAt(k, e));
        if (dash.size() > 1) {
            canvas.geometricPolyline(dash.data(), int(dash.size()), width, flatEndCaps);
            ++dashes;
        }
        if (e >= total) break;
        // Skip the gap, then the next dash; the pattern wraps around at its end.
        index = (index + 1) % pattern.size();
        s = e + width * pattern[index];
        index = (index + 1) % pattern.size();
        e = s + width * pattern[index];
    }
    return dashes;
}

// Points are grouped into figures that begin at each move-to. Bezier entries are joined as plain
// vertices, so only a flattened path traces its curves. Figures of a single point are dropped, and
// every figure starts the pattern afresh at its first dash.
void strokeFigures(const RecordedPath& path, Canvas& canvas, int width, bool flatEndCaps,
                   const DashPattern& pattern) {
    const auto& info = path.data;
    PointList figure;
    bool closed = false;
    const auto flush = [&] {
        if (figure.size() > 1) {
            if (closed) figure.push_back(figure.front());
            strokePattern(figure, canvas, flatEndCaps, pattern, width);
        }
        figure.clear();
        closed = false;
    };
    for (int i = 0; i < info.count; ++i) {
        if ((info.types[i] & ~PathCloseFigure) == PathMoveTo) flush();
        figure.push_back(info.points[i]);
        closed = (info.types[i] & PathCloseFigure) != 0;
    }
    flush();
}
