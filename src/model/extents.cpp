#include "model/extents.h"

#include "curves/spline.h"
#include "model/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

struct Box {
    Point min, max;
    void widen(Point p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    static Box of(Point a, Point b) {
        Box box{a, a};
        box.widen(b);
        return box;
    }
};

int usedPoints(const Shape& s) {
    return std::clamp(s.pointCount, 0, PointsPerShape);
}

Box pointsBox(const Shape& s) {
    Box box{s.points[0], s.points[0]};
    for (int i = 1; i < usedPoints(s); ++i)
        box.widen(s.points[i]);
    return box;
}

// Arc of a circle (rx = ry) or an ellipse from direction a to e; the
// quadrant points where the arc reaches its top, left, bottom and right widen the box.
Box arcBox(Point c, double rx, double ry, double a, double e, bool truncateFirst) {
    auto at = [&](double t) {
        return moved(c, roundEven(std::cos(t) * rx), -int64_t{roundEven(std::sin(t) * ry)});
    };
    Box box = Box::of(at(a), at(e));
    if (e < a) e += 2 * pi;
    if (e == a) {
        a = 0;
        e = 2 * pi;
    }
    // Circles add the nudge after truncating, ellipses before: both are kept as found.
    double t = truncateFirst ? (std::trunc(2 * a / pi) + 0.99999) * pi / 2
                             : std::trunc(2 * a / pi + 0.99999) * pi / 2;
    for (; t < e; t += pi / 2)
        box.widen(at(t));
    return box;
}

Box circleBox(const Shape& s) {
    const Point p0 = s.points[0], p1 = s.points[1];
    const double r = std::hypot(double(p0.x) - p1.x, double(p0.y) - p1.y);
    return arcBox(p0, r, r, angle(p0, s.points[2]), angle(p0, s.points[3]), true);
}

Box ellipseBox(const Shape& s) {
    const Point p0 = s.points[0], p1 = s.points[1];
    const double rx = std::abs(double(p1.x) - p0.x);
    const double ry = std::abs(double(p1.y) - p0.y);
    double a = 0, e = 0;
    if (ry != 0) {
        // The arc ends measured on the circle of radius rx the ellipse is stretched onto.
        auto onCircle = [&](Point p) {
            return Point{p.x, roundEven(rx * (double(p.y) - p0.y) / ry + p0.y)};
        };
        a = angle(p0, onCircle(s.points[2]));
        e = angle(p0, onCircle(s.points[3]));
    }
    return arcBox(p0, rx, ry, a, e, false);
}

Box arrowBox(const Shape& s, int unitsPerPixel) {
    Box box = Box::of(s.points[0], s.points[1]);
    const int n = usedPoints(s);
    for (int i = 1; 2 * i - 1 < n; ++i) {
        const Point S = s.points[2 * i - 2], T = s.points[2 * i - 1];
        box.widen(S);
        box.widen(T);
        const double dx = double(S.x) - T.x, dy = double(S.y) - T.y;
        const double q = std::sqrt(dx * dx + dy * dy) * 3 / 40;
        if (q <= 0.001) continue;
        const double ux = dx / q, uy = dy / q;
        auto head = [&](double hx, double hy) {
            box.widen(moved(T, roundEven(hx), roundEven(hy)));
        };
        if (unitsPerPixel <= 2) { // filled heads at x5 and x10
            const double k = 2;
            head((5 * ux - 1.5 * uy) * k / 2, (1.5 * ux + 5 * uy) * k / 2);
            head((5 * ux + 1.5 * uy) * k / 2, (-1.5 * ux + 5 * uy) * k / 2);
        } else { // open heads at x1 and x2
            const double k = unitsPerPixel == 5 ? 8 : 10;
            head((0.5 * ux - 0.2 * uy) * k, (0.2 * ux + 0.5 * uy) * k);
            head((0.5 * ux + 0.2 * uy) * k, (-0.2 * ux + 0.5 * uy) * k);
        }
    }
    // Keep horizontal and vertical arrows easy to hit.
    constexpr int thin = 4, margin = 5;
    if (int64_t{box.max.y} - box.min.y <= thin) {
        box.min = moved(box.min, 0, -margin);
        box.max = moved(box.max, 0, margin);
    } else if (int64_t{box.max.x} - box.min.x <= thin) {
        box.min = moved(box.min, -margin, 0);
        box.max = moved(box.max, margin, 0);
    }
    return box;
}

Box stringBox(const Shape& s, const ExtentsContext& context) {
    TextSize size;
    if (context.measureText) size = context.measureText(s.text);
    const int64_t w = int64_t{size.width} * context.unitsPerPixel;
    const int64_t h = int64_t{size.height} * context.unitsPerPixel;
    const Point a = s.points[1];
    const int code = s.points[2].x;
    Point corner[4];
    switch (code) {
    case 1:
        corner[0] = a, corner[1] = moved(a, 0, h), corner[2] = moved(a, w, h),
        corner[3] = moved(a, w, 0);
        break;
    case 3:
        corner[0] = a, corner[1] = moved(a, 0, -h), corner[2] = moved(a, -w, -h),
        corner[3] = moved(a, -w, 0);
        break;
    case 4:
        corner[0] = a, corner[1] = moved(a, -w, 0), corner[2] = moved(a, -w, h),
        corner[3] = moved(a, 0, h);
        break;
    case 5: {
        const Point c = moved(a, -(w / 2), h / 2);
        corner[0] = c, corner[1] = moved(c, w, 0), corner[2] = moved(c, w, -h),
        corner[3] = moved(c, 0, -h);
        break;
    }
    default:
        corner[0] = a, corner[1] = moved(a, w, 0), corner[2] = moved(a, w, -h),
        corner[3] = moved(a, 0, -h);
    }
    Box box{corner[0], corner[0]};
    for (const Point& p : corner)
        box.widen(p);

    double g = 0;
    if (s.pointCount >= 2 && s.pointCount <= 4) {
        g = angle(s.points[1], s.points[0]) - pi / 2;
        g = roundEven(g * 100000) / 100000.0;
        if (g < 0) g += 2 * pi;
    }
    if (g != 0) {
        // The screen shows the upright text and its turned frame: both count.
        for (int i = code == 5 ? 0 : 1; i < 4; ++i)
            box.widen(rotatePoint(corner[i], code == 5 ? s.points[1] : corner[0], g));
    }
    return box;
}

Box splineBox(const Shape& s) {
    const PointList box = SplinePoints(s.points.data(), usedPoints(s), SplineMode::Extents);
    return Box::of(box[0], box[1]);
}

Box polynBox(const Shape& s) {
    ShapePoints vertices;
    regularPolygonVertices(s.points[3].x, vertices, s.points[2], s.points[1], s.points[0]);
    Box box{vertices[0], vertices[0]};
    const int n = std::clamp(s.points[3].x, 1, PointsPerShape);
    for (int i = 1; i < n; ++i)
        box.widen(vertices[i]);
    return box;
}

} // namespace

void shapeExtents(Shape& shape, const ExtentsContext& context) {
    Box box;
    switch (shape.kind) {
    case ShapeKind::Rectangle:
    case ShapeKind::Function:
        box = Box::of(shape.points[0], shape.points[1]);
        break;
    case ShapeKind::Circle:
        box = circleBox(shape);
        break;
    case ShapeKind::Ellipse:
        box = ellipseBox(shape);
        break;
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
        box = arrowBox(shape, context.unitsPerPixel);
        break;
    case ShapeKind::Text:
        box = stringBox(shape, context);
        break;
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
        box = splineBox(shape);
        break;
    case ShapeKind::RegularPolygon:
        box = polynBox(shape);
        break;
    case ShapeKind::Line:
    case ShapeKind::Dot:
    case ShapeKind::Polygon:
    case ShapeKind::OldLine:
    case ShapeKind::Polyline:
        box = pointsBox(shape);
        break;
    default:
        return; // ShapeKind::None and the tool kinds keep their extents
    }
    shape.areaMin = box.min;
    shape.areaMax = box.max;
}

void chainExtents(Shape* shape, const ExtentsContext& context) {
    for (Shape* s = shape; s != nullptr; s = s->next)
        shapeExtents(*s, context);
}
