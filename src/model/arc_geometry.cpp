#include "model/arc_geometry.h"

#include "model/geometry.h"

#include <cmath>
#include <numbers>

std::optional<ArcGeometry> arcGeometry(const TTShape& s) {
    constexpr double TwoPi = 2 * std::numbers::pi;
    const TPoint p0 = s.Pts[0], p1 = s.Pts[1];
    double rx, ry;
    TPoint a = s.Pts[2], b = s.Pts[3];
    if (s.Kind == dtCircle) {
        rx = ry = std::trunc(std::hypot(double(p0.X) - p1.X, double(p0.Y) - p1.Y) + 0.5);
    } else {
        rx = std::abs(double(p1.X) - p0.X);
        ry = std::abs(double(p1.Y) - p0.Y);
        if (ry == 0) return std::nullopt;
        // The directions are taken on the circle of radius rx that the ellipse squashes.
        a.Y = RoundEven((a.Y - double(p0.Y)) * rx / ry + p0.Y);
        b.Y = RoundEven((b.Y - double(p0.Y)) * rx / ry + p0.Y);
    }
    // tpic angles run clockwise on paper: its Y grows downwards.
    return ArcGeometry{rx, ry, TwoPi - Angle(p0, a), TwoPi - Angle(p0, b)};
}
