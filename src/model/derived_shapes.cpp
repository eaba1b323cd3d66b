#include "model/derived_shapes.h"

#include "model/shape_transforms.h"

#include <cmath>
#include <utility>

bool convertibleKind(ShapeKind kind) {
    switch (kind) {
    case ShapeKind::Rectangle:
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
    case ShapeKind::Function:
    case ShapeKind::Spline:
        return true;
    default:
        return false;
    }
}

bool segmentKind(ShapeKind kind) {
    switch (kind) {
    case ShapeKind::Line:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
    case ShapeKind::OldLine:
        return true;
    default:
        return false;
    }
}

namespace {

// The conversion appends one entry and makes it the selection; the callers keep theirs.
struct KeptSelection {
    explicit KeptSelection(Figure& f)
        : figure(f), selection(f.selection), min(f.selectionMin), max(f.selectionMax) {}
    ~KeptSelection() {
        figure.selection = selection;
        figure.selectionMin = min;
        figure.selectionMax = max;
    }
    Figure& figure;
    ShapeSet selection;
    Point min, max;
};

// Appends the polylines of shape i; true when an entry was added.
bool appendPolylines(Figure& figure, int i, const GraphPaths& graphPaths) {
    const Shape* shape = figure.shapeAt(i);
    if (shape == nullptr || !convertibleKind(shape->kind)) return false;
    const int before = figure.shapeCount;
    appendConvertedPolylines(figure, i, graphPaths);
    return figure.shapeCount > before;
}

Shape styledShape(ShapeKind kind, const Shape& style) {
    Shape s;
    s.kind = kind;
    s.penWidth = style.penWidth;
    s.penType = PenType::Solid;
    s.paint = Paint::None;
    s.foreColor = style.foreColor;
    s.foreColorName = style.foreColorName;
    s.backColor = style.backColor;
    s.backColorName = style.backColorName;
    return s;
}

} // namespace

OwnedChain polylineCopy(Figure& figure, int i, const GraphPaths& graphPaths) {
    KeptSelection kept(figure);
    if (!appendPolylines(figure, i, graphPaths)) return {};
    const int n = figure.shapeCount;
    OwnedChain chain(figure.shapeAt(n));
    figure.shapes->remove(n);
    --figure.shapeCount;
    return chain;
}

bool convertToPolylinesInPlace(Figure& figure, int i, const GraphPaths& graphPaths) {
    KeptSelection kept(figure);
    if (!appendPolylines(figure, i, graphPaths)) return false;
    figure.shapes->moveItem(figure.shapeCount, i);
    figure.discardShape(i + 1);
    return true;
}

Shape segmentDots(Point a, Point b, bool trisection, const Shape& style) {
    Shape d = styledShape(ShapeKind::Dot, style);
    if (trisection) {
        d.pointCount = 2;
        d.points[0] = {(2 * b.x + a.x) / 3, (2 * b.y + a.y) / 3};
        d.points[1] = {(2 * a.x + b.x) / 3, (2 * a.y + b.y) / 3};
    } else {
        d.pointCount = 1;
        d.points[0] = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    }
    return d;
}

bool appendSegmentArc(Figure& figure, Point a, Point b, bool over, const Shape& style,
                      const GraphPaths& graphPaths) {
    if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
    const double h = std::hypot(double(b.x - a.x), double(b.y - a.y)) / 2;
    const int rx = roundEven(h + 0.5);
    const int ry = std::min(roundEven(0.3 * h + 0.5), 180);
    Shape e = styledShape(ShapeKind::Ellipse, style);
    e.pointCount = 4;
    const Point m{a.x + rx, a.y};
    e.points[0] = m;
    e.points[1] = {a.x, a.y - ry};
    e.points[2] = {m.x + roundEven(h), m.y};
    e.points[3] = {m.x - roundEven(h), m.y};
    if (!over) std::swap(e.points[2], e.points[3]);
    const int ellipse = figure.shapeCount + 1;
    if (!figure.insertCopy(ellipse, e)) return false;
    OwnedChain arc = polylineCopy(figure, ellipse, graphPaths);
    figure.discardShape(ellipse);
    if (!arc) return false;
    const int n = figure.shapeCount + 1;
    if (!figure.insertCopy(n, *arc)) return false;
    // The list's record is a copy of the head: the members behind it now belong to the list.
    arc->next = nullptr;
    ShapeSet only;
    only.insert(n);
    rotateShapes(figure, only, a, handleAngle(a, b, 0), graphPaths);
    figure.selection = only;
    figure.current = n;
    figure.updateSelectionArea();
    return true;
}

std::optional<Point> segmentCrossing(Point p1, Point p2, Point q1, Point q2) {
    // Signed distance of x from the line through u-v.
    auto distance = [](Point u, Point v, Point x) {
        const double dx = v.x - u.x, dy = v.y - u.y;
        return (dx * (x.y - u.y) - dy * (x.x - u.x)) / std::hypot(dx, dy);
    };
    // x projects onto the segment u-v, ends included.
    auto within = [](Point x, Point u, Point v) {
        const double d1 = double(x.x - u.x) * (v.x - u.x) + double(x.y - u.y) * (v.y - u.y);
        const double d2 = double(x.x - v.x) * (u.x - v.x) + double(x.y - v.y) * (u.y - v.y);
        return d1 >= 0 && d2 >= 0;
    };
    auto mid = [](Point u, Point v) { return Point{(u.x + v.x) / 2, (u.y + v.y) / 2}; };
    const bool pDegenerate = p1 == p2, qDegenerate = q1 == q2;
    if (pDegenerate && qDegenerate) {
        if (q1 == p1) return p1;
        return std::nullopt;
    }
    if (pDegenerate) {
        if (distance(q1, q2, p1) == 0 && within(p1, q1, q2)) return p1;
        return std::nullopt;
    }
    if (qDegenerate) {
        if (distance(p1, p2, q1) == 0 && within(q1, p1, p2)) return q1;
        return std::nullopt;
    }
    const double c = distance(q1, q2, p2), d = distance(q1, q2, p1);
    const double e = distance(p1, p2, q2), f = distance(p1, p2, q1);
    constexpr double Near = 8;
    if ((std::abs(f) >= Near || std::abs(e) >= Near) &&
        (std::abs(d) >= Near || std::abs(c) >= Near)) {
        if (f * e > 0 || d * c > 0) return std::nullopt;
        const double a1 = p1.y - p2.y, b1 = p2.x - p1.x, c1 = a1 * p2.x + b1 * p2.y;
        const double a2 = q1.y - q2.y, b2 = q2.x - q1.x, c2 = a2 * q2.x + b2 * q2.y;
        const double u = a1 * b2 - b1 * a2;
        return Point{roundEven((b2 * c1 - b1 * c2) / u), roundEven((a1 * c2 - a2 * c1) / u)};
    }
    if (within(p1, q1, q2) && within(p2, q1, q2)) return mid(p1, p2);
    if (within(q1, p1, p2) && within(p2, q1, q2)) return mid(q1, p2);
    if (within(q1, p1, p2) && within(p1, q1, q2)) return mid(q1, p1);
    if (within(q2, p1, p2) && within(p2, q1, q2)) return mid(q2, p2);
    if (within(q2, p1, p2) && within(p1, q1, q2)) return mid(q2, p1);
    if (within(q1, p1, p2) && within(q2, p1, p2)) return mid(q1, q2);
    return std::nullopt;
}

namespace {

// Segment k of a shape: pairs of points for the segment kinds, a path for the others.
template <typename F> void forEachSegment(const Shape& s, F&& f) {
    const int step = segmentKind(s.kind) ? 2 : 1;
    const int count = std::min<int>(s.pointCount, PointsPerShape);
    for (int k = 0; (segmentKind(s.kind) ? 2 * k + 1 : k + 1) < count; ++k)
        f(s.points[step * k], s.points[step * k + 1]);
}

void collectCrossings(const Shape* s, const Shape* t, ShapePoints& points, int& count) {
    for (const Shape* sm = s; sm != nullptr; sm = sm->next)
        forEachSegment(*sm, [&](Point p1, Point p2) {
            for (const Shape* tm = t; tm != nullptr; tm = tm->next)
                forEachSegment(*tm, [&](Point q1, Point q2) {
                    const std::optional<Point> x = segmentCrossing(p1, p2, q1, q2);
                    if (x && count < CrossingPointLimit) points[count++] = *x;
                });
        });
}

// The head records' extents, in order and widened by the margin, overlap (touching counts).
bool boxesMeet(const Shape& s, const Shape& t) {
    constexpr int Margin = 5;
    auto lo = [](int a, int b) { return std::min(a, b) - Margin; };
    auto hi = [](int a, int b) { return std::max(a, b) + Margin; };
    return !(hi(s.areaMin.x, s.areaMax.x) < lo(t.areaMin.x, t.areaMax.x) ||
             hi(t.areaMin.x, t.areaMax.x) < lo(s.areaMin.x, s.areaMax.x) ||
             hi(s.areaMin.y, s.areaMax.y) < lo(t.areaMin.y, t.areaMax.y) ||
             hi(t.areaMin.y, t.areaMax.y) < lo(s.areaMin.y, s.areaMax.y));
}

} // namespace

int crossingPoints(Figure& figure, int current, const GraphPaths& graphPaths, ShapePoints& points) {
    int count = 0;
    const Shape* shape = figure.shapeAt(current);
    if (shape == nullptr) return 0;
    OwnedChain copy;
    if (convertibleKind(shape->kind)) {
        copy = polylineCopy(figure, current, graphPaths);
        if (!copy) return 0;
        shape = copy.get();
    }
    for (int n = 1; n <= figure.shapeCount; ++n) {
        if (n == current) continue;
        const Shape* other = figure.shapeAt(n);
        if (other == nullptr || !boxesMeet(*shape, *other)) continue;
        if (convertibleKind(other->kind)) {
            OwnedChain converted = polylineCopy(figure, n, graphPaths);
            if (converted) collectCrossings(shape, converted.get(), points, count);
        } else if (segmentKind(other->kind)) {
            collectCrossings(shape, other, points, count);
        }
    }
    return count;
}
