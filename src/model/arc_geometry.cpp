#include "model/arc_geometry.h"

#include "model/geometry.h"

#include <cmath>
#include <numbers>

std::optional<ArcGeometry> arcGeometry(const Shape& s) {
    constexpr double TwoPi = 2 * std::numbers::pi;
    const Point p0 = s.points[0], p1 = s.points[1];
    double rx, ry;
    Point a = s.points[2], b = s.points[3];
    if (s.kind == ShapeKind::Circle) {
        rx = ry = std::trunc(std::hypot(double(p0.x) - p1.x, double(p0.y) - p1.y) + 0.5);
    } else {
        rx = std::abs(double(p1.x) - p0.x);
        ry = std::abs(double(p1.y) - p0.y);
        if (ry == 0) return std::nullopt;
        // The directions are taken on the circle of radius rx that the ellipse squashes.
        a.y = roundEven((a.y - double(p0.y)) * rx / ry + p0.y);
        b.y = roundEven((b.y - double(p0.y)) * rx / ry + p0.y);
    }
    // tpic angles run clockwise on paper: its Y grows downwards.
    return ArcGeometry{rx, ry, TwoPi - angle(p0, a), TwoPi - angle(p0, b)};
}
