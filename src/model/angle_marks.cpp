// Right-angle and angle marks: the two segments of a figure nearest to a point, the corner
// where their lines meet, and the mark built there into the shape being drawn.
#include "model/angle_marks.h"

#include "model/figure.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Farther than this from the cursor a segment is never taken.
constexpr double FarAway = 10000;
// Given to a segment of no length, so that it is never taken.
constexpr double NoLength = 10001;
// Two lines whose equations have a determinant this small are parallel.
constexpr double ParallelLimit = 1e-4;

int signOf(double v) {
    return (v > 0) - (v < 0);
}

struct Corner {
    Segment first;  // the nearest segment
    Segment second; // the next nearest
    double x = 0;   // where their lines meet
    double y = 0;
    Point cursorFromCorner;
};

std::optional<Corner> findCorner(const Figure& figure, Point cursor) {
    double d1 = FarAway, d2 = FarAway;
    Segment s1{}, s2{};
    for (const Shape* head : figure.entries()) {
        for (const Segment& s : markSegments(*head)) {
            const double d = segmentDistance(s.from, s.to, cursor);
            if (d < d1) {
                d2 = d1;
                s2 = s1;
                d1 = d;
                s1 = s;
            } else if (d < d2) {
                d2 = d;
                s2 = s;
            }
        }
    }
    if (d1 >= FarAway || d2 >= FarAway) return std::nullopt;
    const double a1 = double(s1.from.y) - s1.to.y, b1 = double(s1.to.x) - s1.from.x;
    const double c1 = a1 * s1.to.x + b1 * s1.to.y;
    const double a2 = double(s2.from.y) - s2.to.y, b2 = double(s2.to.x) - s2.from.x;
    const double c2 = a2 * s2.to.x + b2 * s2.to.y;
    const double det = a1 * b2 - b1 * a2;
    if (std::abs(det) <= ParallelLimit) return std::nullopt;
    Corner c{s1, s2, (b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det, {}};
    c.cursorFromCorner = {roundEven(cursor.x - c.x), roundEven(cursor.y - c.y)};
    return c;
}

Point difference(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

double dot(Point a, Point b) {
    return double(a.x) * b.x + double(a.y) * b.y;
}

double cross(Point a, Point b) {
    return double(a.x) * b.y - double(a.y) * b.x;
}

double length(Point a) {
    return std::hypot(double(a.x), double(a.y));
}

// The vector of length size along direction, rounded.
Point arm(Point direction, double size, int sign = 1) {
    const double l = length(direction);
    return {roundEven(size * sign * direction.x / l), roundEven(size * sign * direction.y / l)};
}

int sideOf(Point x, Point p, Point q) {
    return signOf((double(x.x) - q.x) * (double(p.y) - q.y) -
                  (double(p.x) - q.x) * (double(x.y) - q.y));
}

} // namespace

std::vector<Segment> markSegments(const Shape& s) {
    std::vector<Segment> segments;
    const int n = std::clamp(s.pointCount, 0, PointsPerShape);
    switch (s.kind) {
    case ShapeKind::Line:
    case ShapeKind::Arrow:
        for (int k = 0; k + 1 < n; k += 2)
            segments.push_back({s.points[k], s.points[k + 1]});
        break;
    case ShapeKind::Rectangle: {
        const Point p0 = s.points[0], p1 = s.points[1];
        segments = {{p0, {p0.x, p1.y}}, {{p0.x, p1.y}, p1}, {p1, {p1.x, p0.y}}, {{p1.x, p0.y}, p0}};
        break;
    }
    case ShapeKind::Polygon:
    case ShapeKind::Polyline:
        // The pair that ends on the point after the last vertex repeats a vertex and has
        // no length, so it is never taken.
        for (int k = 1; k <= n && k < PointsPerShape; ++k)
            segments.push_back({s.points[k - 1], s.points[k]});
        break;
    case ShapeKind::RegularPolygon: {
        // The stored points are one side, a side marker and the side count: offer the
        // polygon's real sides instead.
        const int sides = s.points[3].x;
        if (sides < 3 || sides >= PointsPerShape) break;
        ShapePoints v;
        regularPolygonVertices(sides, v, s.points[2], s.points[1], s.points[0]);
        for (int k = 1; k <= sides; ++k)
            segments.push_back({v[k - 1], v[k]});
        break;
    }
    default:
        break;
    }
    return segments;
}

double segmentDistance(Point p, Point q, Point c) {
    const double dx = double(p.x) - q.x, dy = double(p.y) - q.y;
    const double l2 = dx * dx + dy * dy;
    if (l2 < 1e-7) return NoLength;
    const double atP = dx * (double(c.x) - p.x) + dy * (double(c.y) - p.y);
    const double atQ = dx * (double(c.x) - q.x) + dy * (double(c.y) - q.y);
    if (signOf(atP) * signOf(atQ) >= 0) // the foot is not strictly inside the segment
        return std::min(std::hypot(double(c.x) - p.x, double(c.y) - p.y),
                        std::hypot(double(c.x) - q.x, double(c.y) - q.y));
    return std::abs(dy * (double(c.x) - q.x) - dx * (double(c.y) - q.y)) / std::sqrt(l2);
}

void buildRightAngleMark(Shape& mark, const Figure& figure, Point cursor) {
    mark.pointCount = 0;
    const int size = mark.points[4].x;
    const std::optional<Corner> c = findCorner(figure, cursor);
    if (!c) return;
    const Point u1 = difference(c->first.from, c->first.to);
    const Point u2 = difference(c->second.from, c->second.to);
    const int k1 = signOf(dot(c->cursorFromCorner, u1));
    const int k2 = signOf(dot(c->cursorFromCorner, u2));
    if (k1 == 0 || k2 == 0) return; // the cursor on the perpendicular through the corner
    const Point w1 = arm(u1, size, k1), w2 = arm(u2, size, k2);
    const Point a1{roundEven(c->x + w1.x), roundEven(c->y + w1.y)};
    const Point a2{a1.x + w2.x, a1.y + w2.y};
    const Point a3 = difference(a2, w1);
    mark.kind = ShapeKind::Polyline;
    mark.pointCount = 3;
    mark.points[0] = a1;
    mark.points[1] = a2;
    std::fill(mark.points.begin() + 2, mark.points.end(), a3);
}

void buildAngleMark(Shape& mark, const Figure& figure, Point cursor) {
    mark.pointCount = 0;
    const int size = mark.points[4].x;
    const std::optional<Corner> c = findCorner(figure, cursor);
    if (!c) return;
    const Point o{roundEven(c->x), roundEven(c->y)};
    const Point v = c->cursorFromCorner;
    // An arm runs away from the corner along a segment that ends there, else towards the
    // cursor's side.
    auto direction = [&](const Segment& s, bool yUnrounded, bool& fromEnd) -> Point {
        const bool fromAtCorner =
            s.from.x == o.x && (yUnrounded ? s.from.y == c->y : s.from.y == o.y);
        fromEnd = true;
        if (fromAtCorner) return difference(s.to, s.from);
        if (s.to == o) return difference(s.from, s.to);
        fromEnd = false;
        const Point u = difference(s.from, s.to);
        const int k = signOf(dot(v, u));
        return {k * u.x, k * u.y};
    };
    bool end1 = false, end2 = false;
    const Point d1 = direction(c->first, false, end1);
    const Point d2 = direction(c->second, true, end2);
    const bool vertex = end1 && end2;
    if (d1 == Point{} || d2 == Point{}) return;
    const Point w1 = arm(d1, size), w2 = arm(d2, size);
    const Point e1{roundEven(c->x + d1.x), roundEven(c->y + d1.y)};
    const Point e2{roundEven(c->x + d2.x), roundEven(c->y + d2.y)};
    const Point d = vertex ? Point{w1.x + w2.x, w1.y + w2.y} : v;
    Point start = e2, end = e1;
    if (cross(d, w1) > cross(d, w2)) std::swap(start, end);
    const Point b{roundEven(c->x + d.x), roundEven(c->y + d.y)};
    if (sideOf(cursor, c->first.from, c->first.to) != sideOf(b, c->first.from, c->first.to) ||
        sideOf(cursor, c->second.from, c->second.to) != sideOf(b, c->second.from, c->second.to)) {
        if (!vertex) return;
        std::swap(start, end); // the cursor lies outside: the outer angle
    }
    mark.kind = ShapeKind::Circle;
    mark.pointCount = 4;
    mark.points[0] = o;
    mark.points[1] = {o.x + w1.x, o.y + w1.y};
    mark.points[2] = start;
    mark.points[3] = end;
}
