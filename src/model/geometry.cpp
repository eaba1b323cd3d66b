/*
 * Converts point pairs into directions on paper and turns points about a centre. Both work in
 * doubles and only return to integer units at the end: rotatePoint rounds halves to even, and
 * moved saturates the result.
 */
#include "model/geometry.h"

#include "model/shape.h"

#include <cmath>
#include <numbers>

double angle(Point a, Point b) {
    constexpr double pi = std::numbers::pi;
    const double dx = double(b.x) - a.x;
    const double dy = double(a.y) - b.y; // screen Y points down
    double r;
    if (std::fabs(dx) <= 1e-12) {
        r = dy > 0 ? pi / 2 : (dy == 0 ? 0.0 : 3 * pi / 2);
    } else {
        r = std::atan(dy / dx);
        // atan only covers (-pi/2, pi/2), so the left half-plane adds pi and the lower right adds
        // 2*pi. For example, a=(0,0) and b=(-1,-1) on screen give dx=-1, dy=1, atan=-pi/4, and the
        // result is 3*pi/4.
        if (dx < 0)
            r += pi;
        else if (dy < 0)
            r += 2 * pi;
    }
    while (r < 0)
        r += 2 * pi;
    while (r >= 2 * pi)
        r -= 2 * pi;
    return r;
}

Point rotatePoint(Point p, Point c, double angle) {
    const double dx = double(p.x) - c.x;
    const double dy = double(p.y) - c.y;
    const double cs = std::cos(angle), sn = std::sin(angle);
    return moved(c, roundEven(cs * dx + sn * dy), roundEven(-sn * dx + cs * dy));
}
