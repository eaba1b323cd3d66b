// Arrow head shafts along the ends of curves and polylines.
#include "model/arrow_heads.h"

#include "curves/spline.h"
#include "model/geometry.h"

#include <cmath>
#include <numbers>

namespace {

ArrowShaft made(Point tail, Point tip) {
    return {ArrowShaft::Outcome::Made, tail, tip};
}

ArrowShaft arcShaft(const Shape& s, bool atEnd) {
    const Point c = s.points[0];
    double rx = 0, ry = 0, mean = 0;
    Point a = s.points[2];
    Point b = s.points[3];
    if (s.kind == ShapeKind::Circle) {
        const double dx = c.x - s.points[1].x;
        const double dy = c.y - s.points[1].y;
        const double r = std::trunc(std::sqrt(dx * dx + dy * dy) + 0.5);
        rx = ry = mean = r;
    } else {
        rx = std::abs(s.points[1].x - c.x);
        ry = std::abs(s.points[1].y - c.y);
        mean = (rx + ry) / 2;
        if (ry != 0) {
            // The ends as on the circle the ellipse is squeezed from.
            a.y = roundEven((a.y - c.y) * rx / ry + c.y);
            b.y = roundEven((b.y - c.y) * rx / ry + c.y);
        }
    }
    const double twoPi = 2 * std::numbers::pi;
    double startAngle = 0, endAngle = twoPi;
    if (s.kind == ShapeKind::Circle || ry != 0) {
        startAngle = twoPi - angle(c, a);
        endAngle = twoPi - angle(c, b);
    }
    const auto at = [&](double t) {
        return Point{c.x + roundEven(std::cos(t) * rx), c.y + roundEven(std::sin(t) * ry)};
    };
    // A circle of radius 0 has no arc to run along: the shaft is the point itself.
    const double span = mean > 0 ? ArcShaftLength / mean : 0;
    if (atEnd) return made(at(endAngle + span), at(endAngle));
    return made(at(startAngle - span), at(startAngle));
}

ArrowShaft polylineShaft(const Shape& s, bool atEnd) {
    const int n = std::min<int>(s.pointCount, PointsPerShape);
    if (n <= 1) return {};
    Point v, d;
    bool found = false;
    if (atEnd) {
        for (int k = n - 1; k >= 1 && !found; --k)
            if (s.points[k] != s.points[k - 1]) {
                v = s.points[k];
                d = {s.points[k].x - s.points[k - 1].x, s.points[k].y - s.points[k - 1].y};
                found = true;
            }
    } else {
        for (int k = 0; k <= n - 2 && !found; ++k)
            if (s.points[k] != s.points[k + 1]) {
                v = s.points[k];
                d = {s.points[k].x - s.points[k + 1].x, s.points[k].y - s.points[k + 1].y};
                found = true;
            }
    }
    if (!found) return {};
    const double length = std::hypot(double(d.x), double(d.y));
    return made({roundEven(v.x - PolylineShaftLength * d.x / length),
                 roundEven(v.y - PolylineShaftLength * d.y / length)},
                v);
}

} // namespace

ArrowShaft arrowShaft(const Shape& s, bool atEnd) {
    switch (s.kind) {
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
        return arcShaft(s, atEnd);
    case ShapeKind::Spline:
    case ShapeKind::OldSpline: {
        const int n = std::min<int>(s.pointCount, PointsPerShape);
        if (n < 1) return {};
        const PointList ends = SplinePoints(s.points.data(), n, SplineMode::ArrowEnds);
        if (ends.size() < 2) return {};
        return atEnd ? made(ends[1], s.points[n - 1]) : made(ends[0], s.points[0]);
    }
    case ShapeKind::Polyline:
        return polylineShaft(s, atEnd);
    default:
        return {ArrowShaft::Outcome::WrongKind, {}, {}};
    }
}

bool onlyArrowHeadsBehind(const Shape& shape) {
    for (const Shape* m = shape.next; m != nullptr; m = m->next)
        if (m->kind != ShapeKind::ArrowHead) return false;
    return true;
}

int removeArrowHeads(Shape& shape) {
    int removed = 0;
    while (shape.next != nullptr && shape.next->kind == ShapeKind::ArrowHead) {
        Shape* head = shape.next;
        shape.next = head->next;
        delete head;
        ++removed;
    }
    return removed;
}
