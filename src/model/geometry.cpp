#include "model/geometry.h"

#include "model/shape.h"

#include <cmath>
#include <numbers>

double Angle(TPoint a, TPoint b) {
    constexpr double pi = std::numbers::pi;
    const double dx = double(b.X) - a.X;
    const double dy = double(a.Y) - b.Y; // screen Y points down
    double r;
    if (std::fabs(dx) <= 1e-12) {
        r = dy > 0 ? pi / 2 : (dy == 0 ? 0.0 : 3 * pi / 2);
    } else {
        r = std::atan(dy / dx);
        if (dx < 0) r += pi;
        else if (dy < 0) r += 2 * pi;
    }
    while (r < 0) r += 2 * pi;
    while (r >= 2 * pi) r -= 2 * pi;
    return r;
}

TPoint RotatePoint(TPoint p, TPoint c, double angle) {
    const double dx = double(p.X) - c.X;
    const double dy = double(p.Y) - c.Y;
    const double cs = std::cos(angle), sn = std::sin(angle);
    return Moved(c, RoundEven(cs * dx + sn * dy), RoundEven(-sn * dx + cs * dy));
}
