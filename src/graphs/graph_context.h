// What a function shape's curve is sampled from: frame, coordinate system, type,
// domain and line options, read afresh from the shape at every redraw and save.
#pragma once

#include "model/shape.h"

#include <cstddef>
#include <string>

// Evaluations one graph may take to draw or write: some hundred times what a curve
// across the picture needs. A graph that would take more (an absurd frame, a step count
// of millions) is drawn as far as the budget reaches.
inline constexpr size_t MaxGraphEvaluations = 4'000'000;

// The out-of-domain style k of the line code (0 dotted, 1 dashed, 2 none,
// 3 dash-dot, 4 dash-dot-dot) as a pen type.
int outOfDomainPenType(int style);

struct GraphContext {
    // Frame in figure units (y grows downward).
    int left = 0, top = 0, right = 0, bottom = 0;
    // Origin and the figure length of one graph unit (π already divided out).
    double originX = 0, originY = 0, unitX = 0, unitY = 0;
    int type = 0; // 0 y=f(x), 1 x=f(y), 2 parametric, 3 polar, 4 implicit
    Point domainStart, domainEnd;
    int step = 0;     // parametric/polar: number of steps; implicit: search spacing
    int lineCode = 0; // 2 × style + spline
    int style = 0;    // out-of-domain style
    bool spline = false;
    int penType = PenType::Solid;
    int outPenType = PenType::Dashed;
    std::string definition;

    // A graph with no definition, a degenerate unit or a non-finite coordinate
    // system has no curve.
    bool drawable() const;

    double graphX(double figureX) const { return (figureX - originX) / unitX; }
    double graphY(double figureY) const { return (originY - figureY) / unitY; }
    double figureX(double v) const { return originX + v * unitX; }
    double figureY(double v) const { return originY - v * unitY; }
};

GraphContext makeGraphContext(const Shape& shape);
