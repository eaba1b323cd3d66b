/*
 * Reads a function shape's points into a GraphContext: points[0] and points[1] give the frame,
 * points[2] the origin, points[3] and points[4] one unit along x and y, points[5] and points[6]
 * the domain, points[7] the step and line code, and points[8] the π flags and type.
 */
#include "graphs/graph_context.h"

#include <cmath>
#include <numbers>

int outOfDomainPenType(int style) {
    switch (style) {
    case 0:
        return PenType::Dotted;
    case 2:
        return PenType::Invisible;
    case 3:
        return PenType::DashDot;
    case 4:
        return PenType::DashDotDot;
    default:
        return PenType::Dashed;
    }
}

bool GraphContext::drawable() const {
    // A zero unit on either axis makes the product zero, so graphX and graphY never divide by
    // zero.
    return !definition.empty() && unitX * unitY != 0 && std::isfinite(unitX) &&
           std::isfinite(unitY);
}

GraphContext makeGraphContext(const Shape& s) {
    GraphContext g;
    g.left = s.points[0].x;
    g.top = s.points[0].y;
    g.right = s.points[1].x;
    g.bottom = s.points[1].y;
    g.originX = s.points[2].x;
    g.originY = s.points[2].y;
    const int piFlags = s.points[8].x;
    g.unitX = s.points[3].x - g.originX;
    // Flags 1 and 3 make the x unit stand for π: a stored length of 314 becomes about 99.95 per
    // graph unit.
    if (piFlags == 1 || piFlags == 3) g.unitX /= std::numbers::pi;
    g.unitY = g.originY - s.points[4].y;
    if (piFlags == 2 || piFlags == 3) g.unitY /= std::numbers::pi;
    g.type = s.points[8].y;
    g.domainStart = s.points[5];
    g.domainEnd = s.points[6];
    g.step = s.points[7].x;
    g.lineCode = s.points[7].y;
    // Line codes out of range fall back to dashed, straight, as the dialog reads them.
    if (g.lineCode < 0 || g.lineCode > 9) g.lineCode = 2;
    g.style = g.lineCode / 2;
    g.spline = g.lineCode % 2 == 1;
    g.penType = s.penType;
    g.outPenType = outOfDomainPenType(g.style);
    g.definition = s.text;
    return g;
}
